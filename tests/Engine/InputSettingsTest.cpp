// The project's input mappings, read from the ini form.
#include "GameFramework/InputSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
bool LoadMapping(const std::string& Line, FInputSettings& Settings, FString& Error)
{
	FConfigFile Config;
	return Config.Parse(TEXT("DefaultInput.ini"), "[/Script/Engine.InputSettings]\n" + Line + "\n", Error) && Settings.Load(Config, Error);
}

TEST(InputSettings, ReadsMappingsWithTheirScale)
{
	FInputSettings Settings;
	FString Error;
	ASSERT_TRUE(LoadMapping("+AxisMappings=(AxisName=\"Turn\",Key=MouseX,Scale=-2.5)", Settings, Error)) << Error.ToUtf8();
	ASSERT_EQ(Settings.AxisMappings.size(), 1u);
	EXPECT_EQ(Settings.AxisMappings[0].Scale, -2.5f);
}

TEST(InputSettings, RefusesABadMappingAtItsLineQuotingOnlyTheStartOfALongWord)
{
	const std::string Long(1 << 20, 'K');
	// In turn: a key name of 1,048,576 letters, a number with as many letters stuck to it, a scale
	// above the largest float (about 3.4e38), and an empty field between two commas.
	const std::string Lines[] = {
		"+ActionMappings=(ActionName=\"Jump\",Key=" + Long + ")",
		"+AxisMappings=(AxisName=\"Turn\",Key=MouseX,Scale=1" + Long + ")",
		"+AxisMappings=(AxisName=\"Turn\",Key=MouseX,Scale=1e39)",
		"+AxisMappings=(AxisName=\"Turn\",Key=MouseX,,Scale=1)",
	};
	for (const std::string& Line : Lines)
	{
		FInputSettings Settings;
		FString Error;
		EXPECT_FALSE(LoadMapping(Line, Settings, Error)) << Line.substr(0, 60);
		EXPECT_THAT(Error.ToUtf8(), testing::StartsWith("DefaultInput.ini:2: ")) << Line.substr(0, 60);
		// The limit is far below the length of the long word, so a message that quoted it whole
		// would fail here.
		EXPECT_LT(Error.Len(), 200) << Line.substr(0, 60);
	}
}
}
