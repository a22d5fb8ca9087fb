#include "Containers/EngineString.h"

#include <gtest/gtest.h>

namespace
{
TEST(String, PrintfFormatsEachKindAndRefusesMismatches)
{
	EXPECT_EQ(FString::Printf(TEXT("CDO Constructor (%s): Failed to find %s\n"), TEXT("A"), TEXT("/B.C_C")), TEXT("CDO Constructor (A): Failed to find /B.C_C\n"));
	EXPECT_EQ(FString::Printf(TEXT("%d %u %.2f %x %c %%"), -3, 7u, 0.5f, 255, 'Z'), TEXT("-3 7 0.50 ff Z %"));
	// A number where text is expected, or too few arguments, never reads past what was passed.
	EXPECT_EQ(FString::Printf(TEXT("%s|%d"), 5), TEXT("<?>|<?>"));
	EXPECT_EQ(FString::Printf(TEXT("%s"), static_cast<const TCHAR*>(nullptr)), TEXT("(null)"));
}

TEST(String, FormatReplacesNumberedPlaceholders)
{
	EXPECT_EQ(FString::Format(TEXT("The game module '{0}' could not be found."), {FString(TEXT("Veskarin"))}), TEXT("The game module 'Veskarin' could not be found."));
	EXPECT_EQ(FString::Format(TEXT("{1}{0}{2}"), {FString(TEXT("a")), FString(TEXT("b"))}), TEXT("ba{2}"));
}

TEST(String, RoundTripsUtf8)
{
	const FString Text = FString::FromUtf8("Kell\xC3\xB6w \xF0\x9F\x8E\xAE");
	EXPECT_EQ(Text.Len(), 9); // the last character is a surrogate pair
	EXPECT_EQ(Text.ToUtf8(), "Kell\xC3\xB6w \xF0\x9F\x8E\xAE");
}
}
