// Start-up without the content's pawn class: the game mode's pawn class can't be found, the failure
// is reported once, the start-up dialog shows it to a present user, and the engine's pawn plays. The
// whole start-up, from static initialisation on, comes in the engine's order.
#include "HAL/PlatformMisc.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Misc/StartupRecord.h"
#include "PlayHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <mutex>

namespace
{
using namespace Play;

const std::string FailedToFind = "CDO Constructor (VeskarinGameMode): Failed to find /Game/KellowKit/Blueprints/KellowCharacter.KellowCharacter_C";
const std::string DialogTitle = "Default Property warnings and errors:";

// Keeps the engine log's error lines.
struct FErrorLog : FOutputDevice
{
	std::mutex Mutex;
	std::string Errors;
	void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const TCHAR* Category) override
	{
		(void)Category;
		std::lock_guard Lock(Mutex);
		if (Verbosity == ELogVerbosity::Error)
		{
			Errors += FString(Message).ToUtf8();
		}
	}
};

// The start-up record, one "Kind Name" line per event; with bGameOnly, the engine's own classes are
// left out.
std::string StartupRecord(bool bGameOnly)
{
	const FString Names[] = {TEXT("Veskarin"), TEXT("AVeskarinCharacter"), TEXT("AVeskarinGameMode"), TEXT("VeskarinCharacter"), TEXT("VeskarinGameMode")};
	std::string Lines;
	for (const FStartupEvent& Event : FStartupRecord::GetEvents())
	{
		const bool bNameless = Event.Name.IsEmpty();
		if (!bGameOnly || bNameless || std::find(std::begin(Names), std::end(Names), Event.Name) != std::end(Names))
		{
			Lines += FString(FStartupRecord::KindName(Event.Kind)).ToUtf8() + (bNameless ? "" : " " + Event.Name.ToUtf8()) + "\n";
		}
	}
	return Lines;
}

struct FStartupRow
{
	const char* Name;
	bool bUnattended;
};

class PlayWithoutContent : public testing::TestWithParam<FStartupRow>
{
};

TEST_P(PlayWithoutContent, ReportsTheMissingPawnClassOnceAndPlaysTheDefaultPawn)
{
	const FStartupRow& Row = GetParam();
	FTempFolder Temp;
	FErrorLog Log;
	GLog->AddOutputDevice(&Log);
	std::vector<std::string> Args{"-nocontent", "-session=" + Temp.Write("play.session", "0.0 press W\n0.5 end\n"), "-trace=0"};
	if (Row.bUnattended)
	{
		Args.push_back("-unattended");
	}
	const FRun Run = RunPlay(Args);
	GLog->RemoveOutputDevice(&Log);

	ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
	EXPECT_EQ(CountOf(FPlatformMisc::GetCapturedDebugOutput().ToUtf8(), FailedToFind), 1);
	EXPECT_EQ(CountOf(Log.Errors, FailedToFind), 1);
	// The console is not muted: the dialog's text shows there, with the failure in it.
	const std::string Console = Run.Out + Run.Err;
	EXPECT_EQ(CountOf(Console, DialogTitle + "\n" + FailedToFind), Row.bUnattended ? 0 : 1) << Console;
	EXPECT_NE(Run.Summary.find("pawn DefaultPawn;"), std::string::npos) << Run.Summary;

	// Static start-up hands over the target name and the module before the classes queue, the
	// character's first; the engine then loads the module and only after it builds the classes and
	// their default objects, before it shows what went wrong.
	const std::string Expected = std::string("TargetNameSet Veskarin\n"
											 "ModuleRegistered Veskarin\n"
											 "ClassQueued AVeskarinCharacter\n"
											 "ClassConstructionQueued AVeskarinCharacter\n"
											 "ClassQueued AVeskarinGameMode\n"
											 "ClassConstructionQueued AVeskarinGameMode\n"
											 "ModuleLoading Veskarin\n"
											 "ModuleLoaded Veskarin\n"
											 "ClassRegistrationPass\n"
											 "DefaultObjectPass\n"
											 "DefaultObjectMade VeskarinCharacter\n"
											 "DefaultObjectMade VeskarinGameMode\n") +
		(Row.bUnattended ? "" : "StartupDialog\n");
	EXPECT_EQ(StartupRecord(true), Expected);
	RecordProperty("StartupRecord", StartupRecord(false));
}

INSTANTIATE_TEST_SUITE_P(Users, PlayWithoutContent, testing::Values(FStartupRow{"Unattended", true}, FStartupRow{"Present", false}), RowName<FStartupRow>);

// Regression: a content class at the pawn path whose parent is the game mode was loaded while the
// game mode's default object was being made, and made that default object a second time, which
// stopped start-up ("Cannot create object Default__VeskarinGameMode").
TEST(PlayWithContent, AGameModeClassAtThePawnPathLeavesTheDefaultPawn)
{
	FTempFolder Temp;
	std::filesystem::copy(VESKARIN_CONTENT_DIR, Temp.Path("Content"), std::filesystem::copy_options::recursive);
	Temp.Write("Content/KellowKit/Blueprints/KellowCharacter.uasset", "Class KellowCharacter_C\nParent /Script/Veskarin.VeskarinGameMode\n");
	const FRun Run = RunPlay({"-unattended", "-quiet", "-content=" + Temp.Path("Content"), "-session=" + Temp.Write("play.session", "0.5 end\n")});

	ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
	EXPECT_EQ(CountOf(FPlatformMisc::GetCapturedDebugOutput().ToUtf8(), FailedToFind), 1);
	EXPECT_NE(Run.Summary.find("pawn DefaultPawn;"), std::string::npos) << Run.Summary;
}
}
