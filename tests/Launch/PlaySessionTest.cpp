// The session and map formats read from a buffer: what they accept at the edges of a file.
#include "MapDescription.h"
#include "PlaySession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
const std::string Bom = "\xEF\xBB\xBF";

TEST(PlaySessionFormat, AcceptsAByteOrderMarkAtTheStart)
{
	FPlaySession Session;
	FString Error;
	ASSERT_TRUE(Session.Parse(TEXT("a.session"), Bom + "0.5 press W\r\n1.0 end\r\n", Error)) << Error.ToUtf8();
	EXPECT_EQ(Session.Events.size(), 2u);
	FMapDescription Map;
	ASSERT_TRUE(Map.Parse(TEXT("a.umap"), Bom + "PlayerStart 0 0 96 0\n", Error)) << Error.ToUtf8();
	EXPECT_EQ(Map.PlayerStarts.size(), 1u);
	// Only at the start: elsewhere it is a bad word.
	EXPECT_FALSE(Session.Parse(TEXT("a.session"), "0.5 press W\n" + Bom + "1.0 end\n", Error));
	EXPECT_THAT(Error.ToUtf8(), testing::StartsWith("a.session:2: "));
}

TEST(PlaySessionFormat, QuotesOnlyTheStartOfALongBadWord)
{
	const std::string Long(1 << 20, 'K');
	const std::string Lines[] = {
		Long + " press W",
		"1.0 press " + Long,
		"1.0 " + Long,
		"1.0 axis MouseX 1" + Long,
		"1.0 touch begin 1" + Long + " 0 0",
	};
	for (const std::string& Line : Lines)
	{
		FPlaySession Session;
		FString Error;
		EXPECT_FALSE(Session.Parse(TEXT("long.session"), "0.5 press W\n" + Line + "\n", Error));
		EXPECT_THAT(Error.ToUtf8(), testing::StartsWith("long.session:2: "));
		EXPECT_THAT(Error.ToUtf8(), testing::HasSubstr("KKKK"));
		EXPECT_LT(Error.Len(), 200) << Line.substr(0, 20);
	}
}

TEST(MapFormat, RefusesAPlayerStartOutsideTheWorldBound)
{
	const std::pair<const char*, bool> Cases[] = {
		{"PlayerStart 1048576 -1048576 96 0", true},
		{"PlayerStart 1048577 0 96 0", false},
		{"PlayerStart 0 -3.4e38 96 0", false},
		{"PlayerStart 0 0 2e6 0", false},
	};
	for (const auto& [Line, bInside] : Cases)
	{
		FMapDescription Map;
		FString Error;
		EXPECT_EQ(Map.Parse(TEXT("a.umap"), std::string("# a map\n") + Line + "\n", Error), bInside) << Line;
		if (!bInside)
		{
			EXPECT_THAT(Error.ToUtf8(), testing::StartsWith("a.umap:2: ")) << Line;
			EXPECT_THAT(Error.ToUtf8(), testing::HasSubstr("1048576")) << Line;
		}
	}
}
}
