// The ini form of the engine's settings, read from a buffer.
#include "Misc/ConfigFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
TEST(ConfigFile, AcceptsAByteOrderMarkAtTheStart)
{
	FConfigFile Config;
	FString Error;
	// The byte order mark stands before the bracket, so a reader that kept it would not see a
	// section header on the first line.
	ASSERT_TRUE(
		Config.Parse(TEXT("Default.ini"), "\xEF\xBB\xBF[/Script/Engine.InputSettings]\r\n+ActionMappings=(ActionName=\"Jump\",Key=SpaceBar)\r\n", Error))
		<< Error.ToUtf8();
	const FConfigSection* Section = Config.FindSection(TEXT("/Script/Engine.InputSettings"));
	ASSERT_NE(Section, nullptr);
	ASSERT_EQ(Section->Values.size(), 1u);
	EXPECT_EQ(Section->Values[0].Key, TEXT("ActionMappings"));
	EXPECT_EQ(Section->Values[0].Line, 2);
}

TEST(ConfigFile, RefusesABadLineByNumber)
{
	// Every text has a good first line and its fault on the second, hence the one expected prefix.
	const char* const Texts[] = {
		"; a comment\n[Section\n",
		"; a comment\nKey=Value\n",
		"[Section]\n=Value\n",
		"[Section]\n+=Value\n",
	};
	for (const char* Text : Texts)
	{
		FConfigFile Config;
		FString Error;
		EXPECT_FALSE(Config.Parse(TEXT("Bad.ini"), Text, Error)) << Text;
		EXPECT_THAT(Error.ToUtf8(), testing::StartsWith("Bad.ini:2: ")) << Text;
	}
}
}
