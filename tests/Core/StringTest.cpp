#include "Containers/EngineString.h"

#include <gtest/gtest.h>

namespace
{
TEST(String, PrintfFormatsEachKindAndRefusesMismatches)
{
	EXPECT_EQ(
		FString::Printf(TEXT("CDO Constructor (%s): Failed to find %s\n"), TEXT("A"), TEXT("/B.C_C")), TEXT("CDO Constructor (A): Failed to find /B.C_C\n"));
	EXPECT_EQ(FString::Printf(TEXT("%d %u %.2f %x %c %%"), -3, 7u, 0.5f, 255, 'Z'), TEXT("-3 7 0.50 ff Z %"));
	// A number where text is expected, or too few arguments, never reads past what was passed.
	EXPECT_EQ(FString::Printf(TEXT("%s|%d"), 5), TEXT("<?>|<?>"));
	EXPECT_EQ(FString::Printf(TEXT("%s"), static_cast<const TCHAR*>(nullptr)), TEXT("(null)"));
}

TEST(String, FormatReplacesNumberedPlaceholders)
{
	EXPECT_EQ(FString::Format(TEXT("The game module '{0}' could not be found."), {FString(TEXT("Veskarin"))}),
		TEXT("The game module 'Veskarin' could not be found."));
	EXPECT_EQ(FString::Format(TEXT("{1}{0}{2}"), {FString(TEXT("a")), FString(TEXT("b"))}), TEXT("ba{2}"));
}

TEST(String, RoundTripsUtf8)
{
	const FString Text = FString::FromUtf8("Kell\xC3\xB6w \xF0\x9F\x8E\xAE");
	EXPECT_EQ(Text.Len(), 9); // the last character is a surrogate pair
	EXPECT_EQ(Text.ToUtf8(), "Kell\xC3\xB6w \xF0\x9F\x8E\xAE");
}

TEST(String, ReadsEachInvalidUtf8SequenceAsOneReplacementAndGoesOn)
{
	const FString R(TEXT("\xFFFD"));
	const std::pair<const char*, FString> Cases[] = {
		{"Jos\xE9.session", TEXT("Jos") + R + TEXT(".session")}, // Latin-1: the bytes after it are kept
		{"a\x80"
		 "b",
			TEXT("a") + R + TEXT("b")},
		{"\xE2\x82"
		 "A",
			R + TEXT("A")},                  // a sequence cut short
		{"\xC3", R},                         // at the end of the text
		{"\xC0\xAF", R + R},                 // overlong
		{"\xED\xA0\x80", R + R + R},         // a surrogate's code
		{"\xF4\x90\x80\x80", R + R + R + R}, // above U+10FFFF
		{"\xFF\xC3\xA9", R + TEXT("\x00E9")},
	};
	for (const auto& [Utf8, Expected] : Cases)
	{
		EXPECT_EQ(FString::FromUtf8(Utf8), Expected) << Utf8;
	}
}

TEST(String, WritesAnUnpairedSurrogateAsAReplacement)
{
	const TCHAR Lone[] = {'a', 0xD800, 'b', 0xDC00, 0};
	EXPECT_EQ(FString(Lone).ToUtf8(),
		"a\xEF\xBF\xBD"
		"b\xEF\xBF\xBD");
}
}
