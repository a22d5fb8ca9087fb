#pragma once

// Plays the game's executable loop in-process: a session written to a folder of its own, the
// command line, the console captured, and the trace lines read back into numbers.
#include "Fixtures/TempFolder.h"
#include "LaunchEngineLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace Play
{
// What the engine and the game state about themselves, in their units (degrees, centimetres, seconds).
constexpr double BaseTurnRate = 45.0;     // the character's turn rate per second of a full rate axis
constexpr double YawScale = 2.5;          // the player controller's yaw input scale
constexpr double PitchScale = -2.5;       // the player controller's pitch input scale
constexpr double LookUpMouseScale = -1.0; // the project's LookUp mapping of MouseY
constexpr double PitchLimit = 89.9;       // the view stops short of straight up and down
constexpr double BodyTurnRate = 540.0;    // the character's body turn toward its movement, per second
constexpr double JumpSpeed = 600.0;
constexpr double Gravity = 980.0;
constexpr double ArmLength = 300.0; // the camera boom
constexpr double JumpHeight = JumpSpeed * JumpSpeed / (2.0 * Gravity);
constexpr double Pi = 3.14159265358979323846;

// The view turn of a rate axis held at Value for Seconds: rate × frame time, then the yaw scale.
constexpr double StickYaw(double Value, double Seconds)
{
	return Value * BaseTurnRate * Seconds * YawScale;
}

struct FVec
{
	double X = 0.0, Y = 0.0, Z = 0.0;
};

// One "frame" line of the trace.
struct FTraceFrame
{
	int Frame = -1;
	double Time = 0.0;
	FVec Pos, Vel;
	double BodyYaw = 0.0;
	double Pitch = 0.0, ViewYaw = 0.0, Roll = 0.0;
	FVec Camera;
	bool bFalling = false;
	std::string Events;
};

struct FRun
{
	int ExitCode = -1;
	std::string Out, Err;
	std::vector<FTraceFrame> Frames;
	std::string Summary;

	// The traced frame that ends at Time.
	const FTraceFrame& At(double Time) const
	{
		for (const FTraceFrame& Frame : Frames)
		{
			if (std::abs(Frame.Time - Time) < 1e-3)
			{
				return Frame;
			}
		}
		ADD_FAILURE() << "no trace line at t=" << Time;
		static const FTraceFrame None;
		return None;
	}

	const FTraceFrame& Last() const
	{
		if (Frames.empty())
		{
			ADD_FAILURE() << "no trace lines";
			static const FTraceFrame None;
			return None;
		}
		return Frames.back();
	}

	double HighestZ() const
	{
		double Highest = -1e30;
		for (const FTraceFrame& Frame : Frames)
		{
			Highest = std::max(Highest, Frame.Pos.Z);
		}
		return Highest;
	}

	// "<n> jumps" of the summary; -1 without one.
	int SummaryJumps() const
	{
		const size_t End = Summary.rfind(" jumps");
		const size_t Start = End == std::string::npos ? End : Summary.rfind(' ', End - 1);
		return Start == std::string::npos ? -1 : std::stoi(Summary.substr(Start + 1, End - Start - 1));
	}
};

// Degrees from B to A, in (-180, 180].
inline double AngleBetween(double A, double B)
{
	double D = std::fmod(A - B, 360.0);
	D = D > 180.0 ? D - 360.0 : D <= -180.0 ? D + 360.0 : D;
	return D;
}

inline FVec ViewDirection(double Pitch, double Yaw)
{
	const double P = Pitch * Pi / 180.0, Y = Yaw * Pi / 180.0;
	return {std::cos(P) * std::cos(Y), std::cos(P) * std::sin(Y), std::sin(P)};
}

inline int CountOf(const std::string& Text, const std::string& Needle)
{
	int Count = 0;
	for (size_t At = Text.find(Needle); At != std::string::npos; At = Text.find(Needle, At + 1))
	{
		++Count;
	}
	return Count;
}

inline bool HasFrameLines(const std::string& Out)
{
	return Out.rfind("frame ", 0) == 0 || Out.find("\nframe ") != std::string::npos;
}

inline std::string Number(double Value)
{
	std::ostringstream Text;
	Text.precision(17);
	Text << Value;
	return Text.str();
}

inline void ParseTrace(FRun& Run)
{
	std::istringstream Lines(Run.Out);
	for (std::string Line; std::getline(Lines, Line);)
	{
		if (Line.rfind("Summary: ", 0) == 0)
		{
			Run.Summary = Line;
		}
		if (Line.rfind("frame ", 0) != 0)
		{
			continue;
		}
		FTraceFrame F;
		char State[16] = {};
		const int Read = std::sscanf(Line.c_str(),
			"frame %d t=%lf pos=(%lf, %lf, %lf) vel=(%lf, %lf, %lf) yaw=%lf view=(%lf, %lf, %lf) camera=(%lf, %lf, %lf) %15s", &F.Frame, &F.Time, &F.Pos.X,
			&F.Pos.Y, &F.Pos.Z, &F.Vel.X, &F.Vel.Y, &F.Vel.Z, &F.BodyYaw, &F.Pitch, &F.ViewYaw, &F.Roll, &F.Camera.X, &F.Camera.Y, &F.Camera.Z, State);
		if (Read != 16)
		{
			ADD_FAILURE() << "unreadable trace line: " << Line;
			continue;
		}
		F.bFalling = std::string(State) == "falling";
		const size_t Bar = Line.find("  | ");
		F.Events = Bar == std::string::npos ? std::string() : Line.substr(Bar + 4);
		Run.Frames.push_back(F);
	}
}

// Runs the executable's entry with these arguments. The engine boots once per process, and each
// test has a process of its own.
inline FRun RunPlay(const std::vector<std::string>& Args)
{
	static bool bPlayed = false;
	EXPECT_FALSE(bPlayed) << "the engine boots once per process: run each test on its own (through ctest)";
	bPlayed = true;

	std::vector<std::string> Words{"Veskarin"};
	Words.insert(Words.end(), Args.begin(), Args.end());
	std::vector<char*> ArgV;
	for (std::string& Word : Words)
	{
		ArgV.push_back(Word.data());
	}
	ArgV.push_back(nullptr);

	FRun Run;
	testing::internal::CaptureStdout();
	testing::internal::CaptureStderr();
	Run.ExitCode = GuardedMain(static_cast<int>(Words.size()), ArgV.data());
	Run.Err = testing::internal::GetCapturedStderr();
	Run.Out = testing::internal::GetCapturedStdout();
	ParseTrace(Run);
	return Run;
}

// A quiet, unattended play of a session with the game's content, a trace line every frame.
inline std::vector<std::string> SessionArgs(const std::string& SessionFile, double Step = 1.0 / 60.0)
{
	return {"-unattended", "-quiet", std::string("-content=") + VESKARIN_CONTENT_DIR, "-session=" + SessionFile, "-step=" + Number(Step), "-trace=1"};
}

// Plays Session (its text) at Step and expects it to run to the end.
inline FRun PlaySession(const FTempFolder& Temp, const std::string& Session, double Step = 1.0 / 60.0)
{
	FRun Run = RunPlay(SessionArgs(Temp.Write("play.session", Session), Step));
	EXPECT_EQ(Run.ExitCode, 0) << Run.Err;
	EXPECT_FALSE(Run.Frames.empty()) << Run.Out;
	EXPECT_FALSE(Run.Summary.empty()) << Run.Out;
	return Run;
}

// A table row's name, for the test's name.
template <typename Row>
std::string RowName(const testing::TestParamInfo<Row>& Info)
{
	return Info.param.Name;
}
}
