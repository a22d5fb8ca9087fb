// Bad input fails cleanly: exit code 2, a message naming the file and the line, and nothing played.
#include "PlayHarness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
using namespace Play;

// Runs the game with one mistake at a time and judges the exit code, the error text and the
// output. The session and content tests write their broken input to a temporary folder, keep the
// rest of it well formed, and expect the message to point at the changed line. Inputs that can't
// be read at all are reported by path alone, and bad options by quoting them. The help tests are
// the counterpart: they must succeed, yet play nothing either.
void ExpectRefused(const FRun& Run, const std::string& Message)
{
	// None of the three checks ends the test, so one failing run shows everything that went wrong.
	EXPECT_EQ(Run.ExitCode, 2);
	// Callers pass just the start of the message, up to the place of the error, which leaves the
	// explanation after it free to change.
	EXPECT_THAT(Run.Err, testing::HasSubstr(Message));
	EXPECT_FALSE(HasFrameLines(Run.Out)) << Run.Out.substr(0, Run.Out.find('\n'));
}

// --- Session lines ----------------------------------------------------------------------------

struct FSessionRow
{
	const char* Name;
	const char* Line; // the session's third line
};

// Adds nothing to the base class; it gives the rows below a suite name and a parameter type.
class PlayBadSession : public testing::TestWithParam<FSessionRow>
{
};

TEST_P(PlayBadSession, IsRefusedAtItsLine)
{
	FTempFolder Temp;
	const std::string File = Temp.Write("bad.session", std::string("# one bad line\n0.5 press W\n") + GetParam().Line + "\n2.0 end\n");
	ExpectRefused(RunPlay(SessionArgs(File)), "Error: " + File + ":3: ");
}

INSTANTIATE_TEST_SUITE_P(Lines, PlayBadSession,
	testing::Values(FSessionRow{"UnknownKey", "1.0 press Jump"}, FSessionRow{"UnknownAxisKey", "1.0 axis Mouse_X 1"}, FSessionRow{"UnknownEvent", "1.0 jump"},
		FSessionRow{"MissingKey", "1.0 press"}, FSessionRow{"ExtraWord", "1.0 pause now"}, FSessionRow{"MalformedTime", "1.0s press W"},
		FSessionRow{"TimeGoingBack", "0.25 release W"}, FSessionRow{"AxisNotANumber", "1.0 axis MouseX fast"},
		FSessionRow{"AxisNotFinite", "1.0 axis Gamepad_RightX nan"},
		// Finite as written, infinite as the axis value the game receives.
		FSessionRow{"AxisBeyondRange", "1.0 axis MouseX 1e39"}, FSessionRow{"FingerZero", "1.0 touch begin 0 10 10"},
		FSessionRow{"FingerEleven", "1.0 touch begin 11 10 10"}, FSessionRow{"FingerFraction", "1.0 touch end 1.5 10 10"},
		FSessionRow{"TouchWithoutPlace", "1.0 touch begin 1 10"}, FSessionRow{"HitchTooLong", "1.0 hitch 11"}),
	RowName<FSessionRow>);

// --- Content files ----------------------------------------------------------------------------

struct FContentRow
{
	const char* Name;
	const char* File;   // in the content folder
	const char* Marker; // the first line containing it is replaced
	// Replaces the whole line, not just the marker within it.
	const char* Line;
};

class PlayBadContent : public testing::TestWithParam<FContentRow>
{
};

TEST_P(PlayBadContent, IsRefusedAtItsLine)
{
	const FContentRow& Row = GetParam();
	FTempFolder Temp;
	const std::string Folder = Temp.Path("Content");
	// The test edits a copy, so the project's own content stays as it is for the other tests.
	std::filesystem::copy(VESKARIN_CONTENT_DIR, Folder, std::filesystem::copy_options::recursive);

	std::ifstream Original(Temp.Path(std::string("Content/") + Row.File), std::ios::binary);
	std::string Text, Line;
	// Lines are numbered from 1, so 0 can mean that the marker hasn't been found yet.
	int BadLine = 0;
	for (int Number = 1; std::getline(Original, Line); ++Number)
	{
		// After the first match BadLine is no longer 0, so later lines with the same marker pass
		// through unchanged. The marker "[" thus breaks just the first section header.
		if (BadLine == 0 && Line.find(Row.Marker) != std::string::npos)
		{
			BadLine = Number;
			Line = Row.Line;
		}
		// getline strips the newline, so it is put back; line numbers in the copy match those in
		// the original.
		Text += Line + "\n";
	}
	// Closed before the same path is written again below.
	Original.close();
	// If the content changes and a marker disappears, the row fails here with a clear reason
	// instead of running on intact content.
	ASSERT_NE(BadLine, 0) << Row.File << " has no line with " << Row.Marker;
	Temp.Write(std::string("Content/") + Row.File, Text);

	ExpectRefused(RunPlay({"-unattended", "-quiet", "-content=" + Folder}), "Error: " + Folder + "/" + Row.File + ":" + std::to_string(BadLine) + ": ");
}

// Some rows differ from valid input by very little: InputMalformedMapping lacks its closing
// parenthesis, and InputUnknownKey has one letter too many. EngineGameModeNotAGameMode names a
// class that does exist, but one that derives from the character base, so finding the class isn't
// enough.
INSTANTIATE_TEST_SUITE_P(Files, PlayBadContent,
	testing::Values(FContentRow{"InputUnknownKey", "Config/DefaultInput.ini", "Key=SpaceBar)", "+ActionMappings=(ActionName=\"Jump\",Key=SpaceBarr)"},
		FContentRow{"InputMalformedMapping", "Config/DefaultInput.ini", "Key=W,", "+AxisMappings=(AxisName=\"MoveForward\",Key=W,Scale=1.0"},
		FContentRow{"InputScaleNotANumber", "Config/DefaultInput.ini", "Key=S,", "+AxisMappings=(AxisName=\"MoveForward\",Key=S,Scale=minus)"},
		FContentRow{"InputMappingWithoutName", "Config/DefaultInput.ini", "Key=MouseX,", "+AxisMappings=(Key=MouseX,Scale=1.0)"},
		FContentRow{"InputLineWithoutValue", "Config/DefaultInput.ini", "Key=MouseY,", "+AxisMappings"},
		FContentRow{"EngineMapNotAContentPath", "Config/DefaultEngine.ini", "GameDefaultMap=", "GameDefaultMap=Maps/Default"},
		FContentRow{"EngineMapOutsideTheContent", "Config/DefaultEngine.ini", "GameDefaultMap=", "GameDefaultMap=/Game/../Maps/Default"},
		FContentRow{"EngineBrokenSection", "Config/DefaultEngine.ini", "[", "[/Script/EngineSettings.GameMapsSettings"},
		FContentRow{"MapStartWithoutYaw", "Maps/Default.umap", "PlayerStart", "PlayerStart 0 0 96"},
		FContentRow{"MapStartNotANumber", "Maps/Default.umap", "PlayerStart", "PlayerStart 0 zero 96 0"},
		// Finite as written, too far for the movement to represent.
		FContentRow{"MapStartBeyondTheWorld", "Maps/Default.umap", "PlayerStart", "PlayerStart 3.4e38 0 96 0"},
		FContentRow{"EngineUnknownGameMode", "Config/DefaultEngine.ini", "GlobalDefaultGameMode=", "GlobalDefaultGameMode=/Script/Veskarin.Nobody"},
		FContentRow{"EngineEmptyGameMode", "Config/DefaultEngine.ini", "GlobalDefaultGameMode=", "GlobalDefaultGameMode="},
		FContentRow{
			"EngineGameModeNotAGameMode", "Config/DefaultEngine.ini", "GlobalDefaultGameMode=", "GlobalDefaultGameMode=/Script/Veskarin.VeskarinCharacter"}),
	RowName<FContentRow>);

// --- Missing files and the command line ------------------------------------------------------

TEST(PlayMissingFile, ASessionThatCantBeReadIsRefused)
{
	FTempFolder Temp;
	// The path is made but no file is written there. With no line to blame, the message goes
	// straight from the path to its text.
	const std::string File = Temp.Path("missing.session");
	ExpectRefused(RunPlay(SessionArgs(File)), "Error: " + File + ": ");
}

TEST(PlayMissingFile, ADirectoryAsTheSessionIsRefused)
{
	FTempFolder Temp;
	const std::string Folder = Temp.Path("folder.session");
	// The folder has a session's file name, so what gives it away is its kind and not its name.
	std::filesystem::create_directories(PathFromUtf8(Folder));
	ExpectRefused(RunPlay(SessionArgs(Folder)), "Error: " + Folder + ": ");
}

TEST(PlayMissingFile, ADeviceAsTheSessionIsRefused)
{
#if defined(_WIN32)
	GTEST_SKIP() << "no /dev/zero";
#else
	// This device supplies zero bytes without end, so a reader that waited for the end of the file
	// would never return.
	ExpectRefused(RunPlay(SessionArgs("/dev/zero")), "Error: /dev/zero: ");
#endif
}

TEST(PlayMissingFile, AContentFolderThatCantBeReadIsRefused)
{
	FTempFolder Temp;
	const std::string Folder = Temp.Path("NoContent");
	// The folder doesn't exist, and the error names the engine configuration inside it rather than
	// the folder itself.
	ExpectRefused(RunPlay({"-unattended", "-quiet", "-content=" + Folder}), "Error: " + Folder + "/Config/DefaultEngine.ini: ");
}

// An option exactly as typed on the command line; the tests for bad options and for help share it.
struct FOptionRow
{
	const char* Name;
	const char* Option;
};

class PlayBadOption : public testing::TestWithParam<FOptionRow>
{
};

TEST_P(PlayBadOption, IsRefused)
{
	// The other arguments are valid, so the last one must cause the refusal. The message has to
	// quote it whole, value included, as in '-step=1.5'.
	ExpectRefused(
		RunPlay({"-unattended", "-quiet", std::string("-content=") + VESKARIN_CONTENT_DIR, GetParam().Option}), std::string("'") + GetParam().Option + "'");
}

INSTANTIATE_TEST_SUITE_P(Options, PlayBadOption,
	testing::Values(FOptionRow{"Unknown", "-bogus"}, FOptionRow{"EmptySession", "-session="}, FOptionRow{"ValueOnAFlag", "-quiet=yes"},
		FOptionRow{"StepZero", "-step=0"}, FOptionRow{"StepOverASecond", "-step=1.5"}, FOptionRow{"StepNotANumber", "-step=fast"},
		FOptionRow{"FramesZero", "-frames=0"}, FOptionRow{"TraceNegative", "-trace=-1"}),
	RowName<FOptionRow>);

class PlayHelp : public testing::TestWithParam<FOptionRow>
{
};

// Asking for help is not a mistake: the options are printed, nothing is played, and the exit is clean.
TEST_P(PlayHelp, PrintsTheOptionsAndExitsCleanly)
{
	// The frame count comes first and is valid by itself. If help were ignored, those 3 frames
	// would be played and the checks for empty output would fail.
	const FRun Run = RunPlay({"-frames=3", GetParam().Option});
	EXPECT_EQ(Run.ExitCode, 0) << Run.Err;
	for (const char* Option :
		{"-session=<file>", "-content=<folder>", "-nocontent", "-frames=<n>", "-step=<seconds>", "-trace=<n>", "-unattended", "-quiet", "-help"})
	{
		// The whole output goes into the failure message, so a missing option can be seen in
		// context.
		EXPECT_NE(Run.Out.find(Option), std::string::npos) << Option << " missing from:\n" << Run.Out;
	}
	EXPECT_TRUE(Run.Frames.empty()) << Run.Out;
	EXPECT_TRUE(Run.Summary.empty()) << Run.Out;
}

// Both spellings must give the same result.
INSTANTIATE_TEST_SUITE_P(Options, PlayHelp, testing::Values(FOptionRow{"Long", "-help"}, FOptionRow{"Short", "-h"}), RowName<FOptionRow>);
}
