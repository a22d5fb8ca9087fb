// The session and map formats read from a buffer: what they accept at the edges of a file.
#include "PlaySession.h"
#include "MapDescription.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace
{
// Kept as a string of its own because a hex escape takes every hex digit after it: "\xBF0.5" in
// one literal would read the 0 as part of the escape.
const std::string Bom = "\xEF\xBB\xBF";

TEST(PlaySessionFormat, AcceptsAByteOrderMarkAtTheStart)
{
	FPlaySession Session;
	FString Error;
	// The carriage returns belong to the case too: both lines must still read as events, so two
	// are expected.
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
	// The long word stands in turn for the time, the key, the event, the axis value and the
	// finger. The last two begin with a valid 1, so reading just the leading digits would wrongly
	// accept them.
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
		// A good first line puts the bad one second, which the "long.session:2: " prefix checks.
		EXPECT_FALSE(Session.Parse(TEXT("long.session"), "0.5 press W\n" + Line + "\n", Error));
		EXPECT_THAT(Error.ToUtf8(), testing::StartsWith("long.session:2: "));
		EXPECT_THAT(Error.ToUtf8(), testing::HasSubstr("KKKK"));
		// The word has 1048576 characters, so quoting it whole breaks this bound. The failure
		// message cuts the line for the same reason.
		EXPECT_LT(Error.Len(), 200) << Line.substr(0, 20);
	}
}

TEST(PlaySessionFormat, ReadsEachEventWithItsArguments)
{
	using EKind = FSessionEvent::EKind;
	auto Event = [](double Time, EKind Kind, const TCHAR* Text) {
		FSessionEvent Expected;
		Expected.Time = Time;
		Expected.Kind = Kind;
		Expected.Text = Text;
		return Expected;
	};
	std::vector<FSessionEvent> Expected{Event(0.0, EKind::Press, TEXT("press SpaceBar")), Event(0.25, EKind::Release, TEXT("release SpaceBar")),
		Event(0.5, EKind::Axis, TEXT("axis MouseX -1.5")), Event(0.5, EKind::TouchBegin, TEXT("touch begin 3 10 -20")),
		Event(0.75, EKind::TouchEnd, TEXT("touch end 10 0 0")), Event(1.0, EKind::Pause, TEXT("pause")), Event(1.0, EKind::Resume, TEXT("resume")),
		Event(1.5, EKind::UnPossess, TEXT("unpossess")), Event(1.5, EKind::Possess, TEXT("possess")), Event(2.0, EKind::Hitch, TEXT("hitch 0.5")),
		Event(3.0, EKind::End, TEXT("end"))};
	// These indices follow the order of the list above: an event inserted there shifts them.
	Expected[0].Key = Expected[1].Key = FKey(FName(TEXT("SpaceBar")));
	Expected[2].Key = FKey(FName(TEXT("MouseX")));
	Expected[2].Value = -1.5f;
	Expected[3].Finger = ETouchIndex::Touch3;
	Expected[3].Location = FVector(10.f, -20.f, 0.f);
	Expected[4].Finger = ETouchIndex::Touch10;
	Expected[9].Value = 0.5f;

	FPlaySession Session;
	FString Error;
	ASSERT_TRUE(Session.Parse(TEXT("a.session"),
		"0 press SpaceBar\n0.25  release\tSpaceBar # let go\n0.5 axis MouseX -1.5\n0.5 touch begin 3 10 -20\n0.75 touch end 10 0 0\n"
		"1 pause\n1 resume\n1.5 unpossess\n1.5 possess\n2 hitch 0.5\n3 end\n",
		Error))
		<< Error.ToUtf8();
	// Stops the test on a mismatch, since the loop indexes both lists by the expected size.
	ASSERT_EQ(Session.Events.size(), Expected.size());
	for (SIZE_T I = 0; I < Expected.size(); ++I)
	{
		EXPECT_TRUE(Session.Events[I] == Expected[I]) << Expected[I].Text.ToUtf8() << " read as " << Session.Events[I].Text.ToUtf8();
	}
	EXPECT_EQ(Session.GetEndTime(), 3.0);
}

TEST(MapFormat, RefusesAPlayerStartOutsideTheWorldBound)
{
	// The bound is inclusive on both sides: 1048576 passes and 1048577 does not. The refused rows
	// go past it on X, Y and Z in turn.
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
			// No refused row contains these digits, so they must come from the stated limit, not
			// from quoted input.
			EXPECT_THAT(Error.ToUtf8(), testing::HasSubstr("1048576")) << Line;
		}
	}
}
}
