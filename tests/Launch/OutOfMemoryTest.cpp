// Running out of memory at any point of start-up ends in one line on stderr that says what was being
// done and how much was asked for, and an exit code of its own, also when the console log is off.
#include "HAL/EngineMemory.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Modules/ModuleManager.h"
#include "PlayHarness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
using namespace Play;

struct FOutOfMemoryRow
{
	const char* Name;
	const char* ArmAt; // the log line after which allocations are counted
	uint64 Nth;        // the request that fails, counting from there
	int ExitCode;
	const char* Line; // how stderr's one line starts
};

// Arms the allocator when the engine logs a line holding ArmAt, on the logging thread.
struct FArmingLog : FOutputDevice
{
	std::string ArmAt;
	uint64 Nth = 0;
	bool bArmed = false;
	void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const TCHAR* Category) override
	{
		(void)Verbosity;
		(void)Category;
		if (!bArmed && FString(Message).ToUtf8().find(ArmAt) != std::string::npos)
		{
			bArmed = true;
			FMemory::SetThreadAllocationFailure(Nth);
		}
	}
};

class OutOfMemoryAtStartup : public testing::TestWithParam<FOutOfMemoryRow>
{
};

TEST_P(OutOfMemoryAtStartup, EndsInOneLineAndAnExitCodeOfItsOwn)
{
	const FOutOfMemoryRow& Row = GetParam();
	FTempFolder Temp;
	const std::vector<std::string> Args = SessionArgs(Temp.Write("play.session", "0.0 press W\n0.5 end\n"));
	FArmingLog Arming;
	Arming.ArmAt = Row.ArmAt;
	Arming.Nth = Row.Nth;
	GLog->AddOutputDevice(&Arming);
	const FRun Run = RunPlay(Args);
	GLog->RemoveOutputDevice(&Arming);
	FMemory::SetThreadAllocationFailure(0);

	EXPECT_TRUE(Arming.bArmed) << "no log line holds " << Row.ArmAt;
	EXPECT_EQ(Run.ExitCode, Row.ExitCode) << Run.Err;
	EXPECT_THAT(Run.Err, testing::StartsWith(Row.Line));
	EXPECT_EQ(CountOf(Run.Err, "\n"), 1) << Run.Err;
	EXPECT_TRUE(Run.Err.empty() || Run.Err.back() == '\n') << Run.Err;
	EXPECT_TRUE(Run.Summary.empty()) << Run.Summary;
	if (Row.ExitCode == 1)
	{
		// A module whose initialiser failed is not kept, so its start-up never runs.
		EXPECT_EQ(FModuleManager::Get().GetModule(FName(TEXT("Veskarin"))), nullptr);
	}
}

// The counts reach these points of today's start-up (the object system's first request, a default
// object's construction, the making of the content's pawn class); wherever a count lands, the line
// must be the same.
INSTANTIATE_TEST_SUITE_P(Points, OutOfMemoryAtStartup,
	testing::Values(FOutOfMemoryRow{"ObjectSystem", "Packaged content: ", 1, 3, "Out of memory while starting the engine: a request for "},
		FOutOfMemoryRow{"DefaultObject", "Packaged content: ", 400, 3, "Out of memory while starting the engine: a request for "},
		FOutOfMemoryRow{"PawnClass", "Packaged content: ", 815, 3, "Out of memory while starting the engine: a request for "},
		FOutOfMemoryRow{"ModuleInitialiser", "Initializing module 'Veskarin'", 1, 1,
			"Error: The game module 'Veskarin' could not be successfully initialized after it was loaded.\n"},
		FOutOfMemoryRow{"Settings", "Reading the project's settings in ", 1, 3, "Out of memory while loading the game: a request for "},
		FOutOfMemoryRow{"GameMode", "Map /Game/Maps/Default with game mode", 1, 3, "Out of memory while playing: a request for "}),
	RowName<FOutOfMemoryRow>);
}
