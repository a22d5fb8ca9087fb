// End-to-end plays of the game's executable loop: scripted sessions with the game's content,
// checked through the trace every frame.
#include "Misc/OutputDeviceRedirector.h"
#include "PlayHarness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <string>
#include <tuple>

namespace
{
using namespace Play;

constexpr double Step60 = 1.0 / 60.0;

// --- Moving forward follows the view's heading, never its pitch ---------------------------------

struct FLookRow
{
	const char* Name;
	double MouseX; // per-frame amounts, held for 30 frames
	double MouseY;
};

class PlayForward : public testing::TestWithParam<FLookRow>
{
};

TEST_P(PlayForward, GoesAlongTheViewsHeadingOnTheGround)
{
	const FLookRow& Row = GetParam();
	FTempFolder Temp;
	const FRun Run = PlaySession(Temp,
		"0.0 axis MouseX " + Number(Row.MouseX) + "\n0.0 axis MouseY " + Number(Row.MouseY) +
			"\n0.5 axis MouseX 0\n0.5 axis MouseY 0\n0.5 press W\n1.5 release W\n2.0 end\n");
	const double Yaw = Row.MouseX * YawScale * 30.0;
	const double Pitch = std::clamp(Row.MouseY * LookUpMouseScale * PitchScale * 30.0, -PitchLimit, PitchLimit);

	const FTraceFrame& Before = Run.At(0.5);
	EXPECT_NEAR(AngleBetween(Before.ViewYaw, Yaw), 0.0, 0.02);
	EXPECT_NEAR(Before.Pitch, Pitch, 0.02);
	const FTraceFrame& After = Run.Last();
	const double DX = After.Pos.X - Before.Pos.X, DY = After.Pos.Y - Before.Pos.Y;
	ASSERT_GT(std::hypot(DX, DY), 300.0);
	EXPECT_NEAR(AngleBetween(std::atan2(DY, DX) * 180.0 / Pi, Yaw), 0.0, 0.05);
	for (const FTraceFrame& Frame : Run.Frames)
	{
		EXPECT_NEAR(Frame.Pos.Z, Run.Frames[0].Pos.Z, 0.005) << "t=" << Frame.Time;
		EXPECT_FALSE(Frame.bFalling) << "t=" << Frame.Time;
	}
}

INSTANTIATE_TEST_SUITE_P(Pitches, PlayForward,
	testing::Values(FLookRow{"LookingUp", 1.0, 0.4}, FLookRow{"Level", -2.0, 0.0}, FLookRow{"LookingDown", 0.6, -0.4}, FLookRow{"StraightUp", 0.2, 2.0},
		FLookRow{"StraightDown", -0.6, -2.0}),
	RowName<FLookRow>);

// --- A rate turn scales with frame time, a mouse turn does not ----------------------------------

struct FTurnRow
{
	const char* Name;
	double Step;
	std::string Hold, Stop;
	double Seconds;
	double Yaw;
};

class PlayTurn : public testing::TestWithParam<FTurnRow>
{
};

TEST_P(PlayTurn, TurnsTheViewByItsAmount)
{
	const FTurnRow& Row = GetParam();
	FTempFolder Temp;
	const FRun Run = PlaySession(Temp, "0.0 " + Row.Hold + "\n" + Number(Row.Seconds) + " " + Row.Stop + "\n" + Number(Row.Seconds + 0.5) + " end\n", Row.Step);
	EXPECT_NEAR(AngleBetween(Run.Last().ViewYaw, Row.Yaw), 0.0, 0.02);
	EXPECT_NEAR(Run.Last().Pitch, 0.0, 0.005);
}

FTurnRow MouseRow(const char* Name, double Step, double Value, double Seconds)
{
	// A mouse gives an amount per frame: the held time makes more frames at a finer step.
	return {Name, Step, "axis MouseX " + Number(Value), "axis MouseX 0", Seconds, Value * YawScale * std::round(Seconds / Step)};
}

INSTANTIATE_TEST_SUITE_P(Inputs, PlayTurn,
	testing::Values(FTurnRow{"StickAt60", Step60, "axis Gamepad_RightX 0.4", "axis Gamepad_RightX 0", 1.0, StickYaw(0.4, 1.0)},
		FTurnRow{"StickAt30", 1.0 / 30.0, "axis Gamepad_RightX 0.4", "axis Gamepad_RightX 0", 1.0, StickYaw(0.4, 1.0)},
		FTurnRow{"StickAt144", 1.0 / 144.0, "axis Gamepad_RightX 0.4", "axis Gamepad_RightX 0", 1.0, StickYaw(0.4, 1.0)},
		// The Left key is mapped to the turn rate with a scale of -1.
		FTurnRow{"LeftKeyAt30", 1.0 / 30.0, "press Left", "release Left", 0.5, StickYaw(-1.0, 0.5)}, MouseRow("MouseAt60", Step60, 0.2, 0.5),
		MouseRow("MouseAt30", 1.0 / 30.0, 0.2, 0.5)),
	RowName<FTurnRow>);

// --- One session, any step: the same view and body --------------------------------------------

struct FStepRow
{
	const char* Name;
	double Step;
	bool bHitches;
};

class PlaySteps : public testing::TestWithParam<FStepRow>
{
};

// The view turns at three times the stick rate while the character stands, so the body stays;
// then W walks along the view and the body turns toward it at its own rate until it faces it.
TEST_P(PlaySteps, EndWithTheSameViewAndBody)
{
	const FStepRow& Row = GetParam();
	FTempFolder Temp;
	const FRun Run = PlaySession(Temp,
		std::string("0.0 axis Gamepad_RightX 3\n") + (Row.bHitches ? "0.0 hitch 0.25\n" : "") + "0.5 axis Gamepad_RightX 0\n0.5 press W\n" +
			(Row.bHitches ? "0.5 hitch 0.1\n" : "") + "1.0 end\n",
		Row.Step);
	const double View = StickYaw(3.0, 0.5);

	const FTraceFrame& Turned = Run.At(0.5);
	EXPECT_NEAR(AngleBetween(Turned.ViewYaw, View), 0.0, 0.05);
	EXPECT_NEAR(Turned.BodyYaw, 0.0, 0.005);
	// A sixth of a second of walking: the body is still turning, at its full rate.
	const FTraceFrame& Turning = Run.At(0.5 + 1.0 / 6.0);
	EXPECT_NEAR(AngleBetween(Turning.BodyYaw, BodyTurnRate / 6.0), 0.0, 0.1);
	const FTraceFrame& End = Run.At(1.0);
	EXPECT_NEAR(AngleBetween(End.ViewYaw, View), 0.0, 0.05);
	EXPECT_NEAR(AngleBetween(End.BodyYaw, View), 0.0, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Steps, PlaySteps,
	testing::Values(FStepRow{"At144", 1.0 / 144.0, false}, FStepRow{"At60", Step60, false}, FStepRow{"At30", 1.0 / 30.0, false},
		FStepRow{"At60WithLongFrames", Step60, true}),
	RowName<FStepRow>);

// A long frame does not make the session play past its end.
TEST(PlaySessionEnd, ALongFrameDoesNotPlayPastTheEnd)
{
	FTempFolder Temp;
	const FRun Run = PlaySession(Temp, "0.0 press W\n0.5 hitch 0.5\n2.0 end\n");
	EXPECT_NEAR(Run.Last().Time, 2.0, 1e-3) << Run.Summary;
}

// --- Jumping, by key, button or touch ---------------------------------------------------------

struct FJumpRow
{
	const char* Name;
	const char* Begin;
	const char* End;
};

class PlayJump : public testing::TestWithParam<FJumpRow>
{
};

TEST_P(PlayJump, RisesToTheJumpHeightAndLandsWalking)
{
	const FJumpRow& Row = GetParam();
	FTempFolder Temp;
	const FRun Run = PlaySession(Temp, std::string("0.5 ") + Row.Begin + "\n0.6 " + Row.End + "\n2.5 end\n");
	const FTraceFrame& Start = Run.Frames.at(0);
	// Frames sample the arc: the highest one is at most half a frame from the top.
	EXPECT_NEAR(Run.HighestZ() - Start.Pos.Z, JumpHeight, 0.5 * Gravity * (Step60 / 2) * (Step60 / 2) + 0.01);
	// In the air from the press for the flight time, then walking again.
	const double Landing = 0.5 + 2.0 * JumpSpeed / Gravity;
	for (const FTraceFrame& Frame : Run.Frames)
	{
		EXPECT_EQ(Frame.bFalling, Frame.Time > 0.5 + 1e-3 && Frame.Time < Landing) << "t=" << Frame.Time;
		EXPECT_NEAR(Frame.Pos.X, Start.Pos.X, 0.005);
		EXPECT_NEAR(Frame.Pos.Y, Start.Pos.Y, 0.005);
	}
	EXPECT_NEAR(Run.Last().Pos.Z, Start.Pos.Z, 0.005);
	EXPECT_EQ(Run.SummaryJumps(), 1) << Run.Summary;
}

INSTANTIATE_TEST_SUITE_P(Inputs, PlayJump,
	testing::Values(FJumpRow{"SpaceBar", "press SpaceBar", "release SpaceBar"},
		FJumpRow{"GamepadFaceButton", "press Gamepad_FaceButton_Bottom", "release Gamepad_FaceButton_Bottom"},
		FJumpRow{"TouchFirstFinger", "touch begin 1 540 960", "touch end 1 540 960"}, FJumpRow{"TouchTenthFinger", "touch begin 10 0 0", "touch end 10 20 30"}),
	RowName<FJumpRow>);

// Every press that reaches the character is one jump from the frame that received it, at any
// frame rate: a tap shorter than a frame used to be lost at 30 frames a second.
struct FTapRow
{
	const char* Name;
	const char* Session; // the press at 0.501 s, the release after it
};

struct FRateRow
{
	const char* Name;
	double Step;
};

class PlayJumpTap : public testing::TestWithParam<std::tuple<FRateRow, FTapRow>>
{
};

TEST_P(PlayJumpTap, JumpsOnceFromTheFrameOfThePress)
{
	const auto& [Rate, Tap] = GetParam();
	FTempFolder Temp;
	const FRun Run = PlaySession(Temp, std::string(Tap.Session) + "3.0 end\n", Rate.Step);
	EXPECT_EQ(Run.SummaryJumps(), 1) << Run.Summary;
	for (const FTraceFrame& Frame : Run.Frames)
	{
		if (Frame.Events.find("press") != std::string::npos || Frame.Events.find("touch begin") != std::string::npos)
		{
			EXPECT_TRUE(Frame.bFalling) << "t=" << Frame.Time;
		}
	}
}

INSTANTIATE_TEST_SUITE_P(RatesAndTaps, PlayJumpTap,
	testing::Combine(testing::Values(FRateRow{"At30", 1.0 / 30.0}, FRateRow{"At60", 1.0 / 60.0}, FRateRow{"At144", 1.0 / 144.0}),
		testing::Values(FTapRow{"KeyReleasedAtOnce", "0.501 press SpaceBar\n0.501 release SpaceBar\n"},
			FTapRow{"KeyShorterThanAFrame", "0.501 press SpaceBar\n0.520 release SpaceBar\n"},
			FTapRow{"TouchShorterThanAFrame", "0.501 touch begin 1 10 10\n0.520 touch end 1 10 10\n"},
			FTapRow{"KeyHeldPastTheLanding", "0.501 press SpaceBar\n2.5 release SpaceBar\n"})),
	[](const testing::TestParamInfo<std::tuple<FRateRow, FTapRow>>& Info) {
		return std::string(std::get<0>(Info.param).Name) + "_" + std::get<1>(Info.param).Name;
	});

// A jump key that goes up while the game is paused or the character is unpossessed: every later
// press, by that key or by another, jumps.
struct FHeldJumpRow
{
	const char* Name;
	const char* Away; // at 0.6 s, undone at 0.8 s
	const char* Back;
	const char* Key; // pressed three times afterwards
};

class PlayHeldJump : public testing::TestWithParam<FHeldJumpRow>
{
};

TEST_P(PlayHeldJump, EveryLaterPressJumps)
{
	const FHeldJumpRow& Row = GetParam();
	FTempFolder Temp;
	std::string Session = std::string("0.5 press SpaceBar\n0.6 ") + Row.Away + "\n0.7 release SpaceBar\n0.8 " + Row.Back + "\n";
	for (const char* At : {"2.5", "4.0", "5.5"})
	{
		Session += std::string(At) + " press " + Row.Key + "\n" + At + "1 release " + Row.Key + "\n";
	}
	const FRun Run = PlaySession(Temp, Session + "7.0 end\n");
	EXPECT_EQ(Run.SummaryJumps(), 4) << Run.Summary;
}

INSTANTIATE_TEST_SUITE_P(Releases, PlayHeldJump,
	testing::Values(FHeldJumpRow{"WhilePausedThenTheGamepad", "pause", "resume", "Gamepad_FaceButton_Bottom"},
		FHeldJumpRow{"WhilePausedThenTheSameKey", "pause", "resume", "SpaceBar"},
		FHeldJumpRow{"WhileUnpossessedThenTheGamepad", "unpossess", "possess", "Gamepad_FaceButton_Bottom"}),
	RowName<FHeldJumpRow>);

// --- The view stays finite --------------------------------------------------------------------

struct FHugeInputRow
{
	const char* Name;
	const char* Session;     // from 0.5 s, with W held from the start
	const char* InputMarker; // the first line of DefaultInput.ini containing it is replaced, when set
	const char* InputLine;
};

class PlayHugeInput : public testing::TestWithParam<FHugeInputRow>
{
};

// Axis values whose product is beyond the float range used to turn the view, the camera and the
// summary into nan for the rest of the run, and stopped the walk.
TEST_P(PlayHugeInput, KeepsTheViewFiniteAndTheCharacterWalking)
{
	const FHugeInputRow& Row = GetParam();
	FTempFolder Temp;
	std::string Content = VESKARIN_CONTENT_DIR;
	if (Row.InputMarker)
	{
		Content = Temp.Path("Content");
		std::filesystem::copy(VESKARIN_CONTENT_DIR, Content, std::filesystem::copy_options::recursive);
		std::ifstream Original(Content + "/Config/DefaultInput.ini", std::ios::binary);
		std::string Text;
		bool bReplaced = false;
		for (std::string Line; std::getline(Original, Line);)
		{
			if (!bReplaced && Line.find(Row.InputMarker) != std::string::npos)
			{
				Line = Row.InputLine;
				bReplaced = true;
			}
			Text += Line + "\n";
		}
		Original.close();
		ASSERT_TRUE(bReplaced);
		Temp.Write("Content/Config/DefaultInput.ini", Text);
	}
	std::vector<std::string> Args = SessionArgs(Temp.Write("play.session", std::string("0.0 press W\n") + Row.Session + "2.0 end\n"));
	Args[2] = "-content=" + Content;
	const FRun Run = RunPlay(Args);
	ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
	EXPECT_EQ(Run.Out.find("nan"), std::string::npos) << Run.Summary;
	ASSERT_FALSE(Run.Summary.empty()) << Run.Out;
	// Walking on at full speed over the last second, whichever way the view ended up.
	const FTraceFrame& From = Run.At(1.0);
	const FTraceFrame& To = Run.Last();
	EXPECT_NEAR(std::hypot(To.Pos.X - From.Pos.X, To.Pos.Y - From.Pos.Y), 600.0, 1.0) << Run.Summary;
	for (const FTraceFrame& Frame : Run.Frames)
	{
		EXPECT_TRUE(std::isfinite(Frame.Pitch) && std::isfinite(Frame.ViewYaw) && std::isfinite(Frame.Camera.X)) << "t=" << Frame.Time;
	}
}

INSTANTIATE_TEST_SUITE_P(Inputs, PlayHugeInput,
	testing::Values(FHugeInputRow{"Mouse", "0.5 axis MouseX 3e38\n0.6 axis MouseX 0\n", nullptr, nullptr},
		FHugeInputRow{"MouseLookingUp", "0.5 axis MouseY -3e38\n0.6 axis MouseY 0\n", nullptr, nullptr},
		FHugeInputRow{"TurnStick", "0.5 axis Gamepad_RightX 1e37\n0.6 axis Gamepad_RightX 0\n", nullptr, nullptr},
		FHugeInputRow{"LookUpStick", "0.5 axis Gamepad_RightY 1e37\n0.6 axis Gamepad_RightY 0\n", nullptr, nullptr},
		// Movement input too long to square used to clamp to nothing.
		FHugeInputRow{"MoveStick", "0.5 axis Gamepad_LeftY 1e37\n", nullptr, nullptr},
		FHugeInputRow{"MappingScale", "0.5 axis MouseX 1\n0.6 axis MouseX 0\n", "Key=MouseX,", "+AxisMappings=(AxisName=\"Turn\",Key=MouseX,Scale=3e38)"}),
	RowName<FHugeInputRow>);

// --- Key names ----------------------------------------------------------------------------------

struct FKeyCaseRow
{
	const char* Name;
	bool bContent; // the content's input settings name "W" before the session does
};

class PlayKeyCase : public testing::TestWithParam<FKeyCaseRow>
{
};

TEST_P(PlayKeyCase, AcceptsAKeyInAnyCase)
{
	FTempFolder Temp;
	std::vector<std::string> Args{"-unattended", "-quiet", "-session=" + Temp.Write("play.session", "0.0 press w\n1.0 end\n"), "-trace=0"};
	Args.push_back(GetParam().bContent ? std::string("-content=") + VESKARIN_CONTENT_DIR : std::string("-nocontent"));
	const FRun Run = RunPlay(Args);
	ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
	if (GetParam().bContent)
	{
		EXPECT_NE(Run.Summary.find("pawn KellowCharacter_C; position (5"), std::string::npos) << Run.Summary; // walked forward
	}
}

INSTANTIATE_TEST_SUITE_P(Sessions, PlayKeyCase, testing::Values(FKeyCaseRow{"WithContent", true}, FKeyCaseRow{"WithoutContent", false}), RowName<FKeyCaseRow>);

// --- The camera -------------------------------------------------------------------------------

// Walking, strafing, turning both ways, looking to both pitch limits and jumping: the camera is
// always the boom's length back along the view from the character.
TEST(PlayCamera, StaysTheBoomsLengthBackAlongTheView)
{
	FTempFolder Temp;
	const FRun Run = PlaySession(Temp,
		"0.0 press W\n0.0 axis MouseX 1.5\n0.3 axis MouseX 0\n0.3 axis MouseY 0.8\n0.6 axis MouseY -2\n1.2 axis MouseY 0\n"
		"1.2 axis Gamepad_RightY -1\n1.6 axis Gamepad_RightY 0\n1.6 press D\n1.8 press SpaceBar\n1.9 release SpaceBar\n"
		"2.0 axis Gamepad_RightX -2\n2.6 axis Gamepad_RightX 0\n2.6 release D\n3.5 end\n");
	for (const FTraceFrame& Frame : Run.Frames)
	{
		const FVec Along = ViewDirection(Frame.Pitch, Frame.ViewYaw);
		EXPECT_NEAR(Frame.Camera.X, Frame.Pos.X - ArmLength * Along.X, 0.06) << "t=" << Frame.Time;
		EXPECT_NEAR(Frame.Camera.Y, Frame.Pos.Y - ArmLength * Along.Y, 0.06) << "t=" << Frame.Time;
		EXPECT_NEAR(Frame.Camera.Z, Frame.Pos.Z - ArmLength * Along.Z, 0.06) << "t=" << Frame.Time;
	}
}

// --- Pause ------------------------------------------------------------------------------------

struct FPauseRow
{
	const char* Name;
	const char* BeforePause;
	const char* DuringPause;
};

class PlayPause : public testing::TestWithParam<FPauseRow>
{
};

TEST_P(PlayPause, InputDoesNothingUntilResumedThenHeldWMoves)
{
	const FPauseRow& Row = GetParam();
	FTempFolder Temp;
	const FRun Run = PlaySession(Temp,
		std::string(Row.BeforePause) + "0.5 pause\n" + Row.DuringPause +
			"0.6 axis Gamepad_RightX 1\n0.7 press SpaceBar\n0.8 release SpaceBar\n0.8 axis MouseX 2\n0.9 axis MouseX 0\n"
			"0.9 axis Gamepad_RightX 0\n1.0 resume\n2.0 end\n");
	const FTraceFrame& Paused = Run.At(0.5);
	for (const FTraceFrame& Frame : Run.Frames)
	{
		if (Frame.Time > 0.5 + 1e-3 && Frame.Time < 1.0 + 1e-3)
		{
			EXPECT_NEAR(Frame.Pos.X, Paused.Pos.X, 0.005) << "t=" << Frame.Time;
			EXPECT_NEAR(Frame.Pos.Y, Paused.Pos.Y, 0.005) << "t=" << Frame.Time;
			EXPECT_NEAR(Frame.Pos.Z, Paused.Pos.Z, 0.005) << "t=" << Frame.Time;
		}
		EXPECT_NEAR(Frame.ViewYaw, 0.0, 0.005) << "t=" << Frame.Time;
		EXPECT_FALSE(Frame.bFalling) << "t=" << Frame.Time;
	}
	EXPECT_GT(Run.Last().Pos.X - Paused.Pos.X, 300.0);
	EXPECT_NEAR(Run.Last().Pos.Y, 0.0, 0.005);
	EXPECT_EQ(Run.SummaryJumps(), 0) << Run.Summary;
}

INSTANTIATE_TEST_SUITE_P(Holds, PlayPause,
	testing::Values(FPauseRow{"WHeldBeforeThePause", "0.0 press W\n", ""}, FPauseRow{"WPressedDuringThePause", "", "0.6 press W\n"}), RowName<FPauseRow>);

// --- Possession -------------------------------------------------------------------------------

struct FPossessRow
{
	const char* Name;
	const char* Before; // what comes before "possess"
};

class PlayPossess : public testing::TestWithParam<FPossessRow>
{
};

// Possessing again binds the input once: the same turn rate as before, one jump for one press.
TEST_P(PlayPossess, BindsTheInputOnce)
{
	const FPossessRow& Row = GetParam();
	FTempFolder Temp;
	const FRun Run = PlaySession(Temp,
		std::string("0.0 axis Gamepad_RightX 1\n0.5 axis Gamepad_RightX 0\n") + Row.Before +
			"0.6 possess\n1.0 axis Gamepad_RightX 1\n1.5 axis Gamepad_RightX 0\n2.0 press SpaceBar\n2.1 release SpaceBar\n4.0 end\n");
	EXPECT_NEAR(AngleBetween(Run.At(0.5).ViewYaw, Run.Frames.at(0).ViewYaw), StickYaw(1.0, 0.5), 0.02);
	EXPECT_NEAR(AngleBetween(Run.At(1.5).ViewYaw, Run.At(1.0).ViewYaw), StickYaw(1.0, 0.5), 0.02);
	EXPECT_NEAR(Run.HighestZ() - Run.Frames.at(0).Pos.Z, JumpHeight, 0.05);
	EXPECT_FALSE(Run.At(2.0).bFalling);
	EXPECT_EQ(Run.SummaryJumps(), 1) << Run.Summary;
}

INSTANTIATE_TEST_SUITE_P(Ways, PlayPossess,
	testing::Values(FPossessRow{"AfterUnpossessing", "0.5 unpossess\n0.55 press SpaceBar\n0.58 release SpaceBar\n"}, FPossessRow{"WhilePossessed", ""}),
	RowName<FPossessRow>);

// --- The game mode -----------------------------------------------------------------------------

// Keeps the engine log's lines.
struct FLogLines : FOutputDevice
{
	std::mutex Mutex;
	std::string Text;
	void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const TCHAR* Category) override
	{
		(void)Verbosity;
		(void)Category;
		std::lock_guard Lock(Mutex);
		Text += FString(Message).ToUtf8() + "\n";
	}
};

enum class EContent
{
	Game,
	WithoutGameModeSetting,
	None,
};

struct FGameModeRow
{
	const char* Name;
	EContent Content;
	const char* GameMode; // the class played
	const char* Pawn;     // the class of the player's pawn
};

class PlayGameMode : public testing::TestWithParam<FGameModeRow>
{
};

TEST_P(PlayGameMode, IsTheProjectsSettingElseTheEnginesBase)
{
	const FGameModeRow& Row = GetParam();
	FTempFolder Temp;
	std::vector<std::string> Args{"-unattended", "-quiet", "-session=" + Temp.Write("play.session", "0.0 press W\n0.5 end\n"), "-trace=0"};
	if (Row.Content == EContent::None)
	{
		Args.push_back("-nocontent");
	}
	else if (Row.Content == EContent::Game)
	{
		Args.push_back(std::string("-content=") + VESKARIN_CONTENT_DIR);
	}
	else
	{
		const std::string Content = Temp.Path("Content");
		std::filesystem::copy(VESKARIN_CONTENT_DIR, Content, std::filesystem::copy_options::recursive);
		std::ifstream Original(Temp.Path("Content/Config/DefaultEngine.ini"), std::ios::binary);
		std::string Text;
		bool bRemoved = false;
		for (std::string Line; std::getline(Original, Line);)
		{
			const bool bSetting = Line.rfind("GlobalDefaultGameMode=", 0) == 0;
			bRemoved = bRemoved || bSetting;
			Text += bSetting ? "" : Line + "\n";
		}
		Original.close();
		ASSERT_TRUE(bRemoved);
		Temp.Write("Content/Config/DefaultEngine.ini", Text);
		Args.push_back("-content=" + Content);
	}
	FLogLines Log;
	GLog->AddOutputDevice(&Log);
	const FRun Run = RunPlay(Args);
	GLog->RemoveOutputDevice(&Log);

	ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
	EXPECT_NE(Log.Text.find(std::string("with game mode ") + Row.GameMode + " ("), std::string::npos) << Log.Text;
	EXPECT_NE(Run.Summary.find(std::string("; pawn ") + Row.Pawn + ";"), std::string::npos) << Run.Summary;
}

INSTANTIATE_TEST_SUITE_P(Settings, PlayGameMode,
	testing::Values(FGameModeRow{"NamedByTheProject", EContent::Game, "/Script/Veskarin.VeskarinGameMode", "KellowCharacter_C"},
		FGameModeRow{"NotNamed", EContent::WithoutGameModeSetting, "/Script/Engine.GameModeBase", "DefaultPawn"},
		FGameModeRow{"WithoutContent", EContent::None, "/Script/Engine.GameModeBase", "DefaultPawn"}),
	RowName<FGameModeRow>);

// --- Installed under any folder name ------------------------------------------------------------

struct FInstallRow
{
	const char* Name;
	const char* Folder;  // holds the content
	const char* Session; // the session's file name
	bool bBytes;         // not UTF-8: a name of bytes, as Linux allows
};

class PlayInstalled : public testing::TestWithParam<FInstallRow>
{
};

TEST_P(PlayInstalled, ReadsTheContentAndTheSessionUnderTheirNames)
{
	const FInstallRow& Row = GetParam();
#if defined(_WIN32)
	if (Row.bBytes)
	{
		GTEST_SKIP() << "Windows names are UTF-16";
	}
#endif
	FTempFolder Temp;
	const std::string Folder = Temp.Path(std::string(Row.Folder) + "/Content");
	std::filesystem::create_directories(PathFromUtf8(Folder));
	std::filesystem::copy(VESKARIN_CONTENT_DIR, PathFromUtf8(Folder), std::filesystem::copy_options::recursive);
	const std::string Session = Temp.Write(std::string(Row.Folder) + "/" + Row.Session, "0.5 press W\n1.0 release W\n1.5 end\n");
	const FRun Run = RunPlay({"-unattended", "-quiet", "-content=" + Folder, "-session=" + Session, "-trace=0"});
	EXPECT_EQ(Run.ExitCode, 0) << Run.Err;
	EXPECT_NE(Run.Summary.find("pawn KellowCharacter_C"), std::string::npos) << Run.Out;
	EXPECT_GT(Run.Last().Pos.X, 100.0);
}

INSTANTIATE_TEST_SUITE_P(Folders, PlayInstalled,
	testing::Values(FInstallRow{"LatinAccents", "Jogos de Jos\xC3\xA9", "sessi\xC3\xB3n.session", false},
		FInstallRow{"Japanese", "\xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.session", false},
		FInstallRow{"OutsideTheBasicPlane", "\xF0\x9D\x84\x9E Jogos", "\xF0\x9F\x8E\xAE.session", false},
		FInstallRow{"Latin1Bytes", "Jogos de Jos\xE9", "sesi\xF3n.session", true}),
	RowName<FInstallRow>);
}
