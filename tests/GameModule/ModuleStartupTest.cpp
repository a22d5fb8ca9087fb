// The game module's side of start-up, read in a process of its own: nothing here may run before the
// first test looks at the state that static initialisation left.
#include "HAL/EngineMemory.h"
#include "HAL/PlatformMisc.h"
#include "Misc/App.h"
#include "Misc/CoreGlobals.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <new>

namespace
{
// The project's values as the process starts, read before any other initialiser of the program
// runs (the highest priority a program may give one): constant initialisation must have put them
// in place already.
struct FStartOfProcess
{
	FStartOfProcess() : EngineDir(GForeignEngineDir), bGameAgnostic(GIsGameAgnosticExe)
	{
		std::copy(std::begin(GInternalProjectName), std::end(GInternalProjectName), ProjectName);
	}
	TCHAR ProjectName[64];
	const TCHAR* EngineDir;
	bool bGameAgnostic;
};
[[gnu::init_priority(101)]] const FStartOfProcess StartOfProcess;

TEST(ModuleStartup, TheProjectValuesAreInPlaceBeforeAnyInitialiserRuns)
{
	EXPECT_EQ(FString(StartOfProcess.ProjectName), TEXT("Veskarin"));
	EXPECT_TRUE(std::equal(std::begin(StartOfProcess.ProjectName), std::end(StartOfProcess.ProjectName), GInternalProjectName));
	ASSERT_NE(StartOfProcess.EngineDir, nullptr);
	EXPECT_EQ(FString(StartOfProcess.EngineDir), TEXT("../../../../../../../../UnrealEngine-4.25/Engine/"));
	EXPECT_FALSE(StartOfProcess.bGameAgnostic);
}

TEST(ModuleStartup, StaticInitialisationLeavesTheNamesAndTheRegistration)
{
	EXPECT_EQ(FString(FPlatformMisc::GetUBTTargetName()), TEXT("Veskarin"));
	EXPECT_EQ(FString(GInternalProjectName), TEXT("Veskarin"));
	EXPECT_TRUE(std::all_of(GInternalProjectName + 8, GInternalProjectName + 64, [](TCHAR C) { return C == 0; }));
	EXPECT_EQ(FString(GForeignEngineDir), TEXT("../../../../../../../../UnrealEngine-4.25/Engine/"));
	EXPECT_FALSE(GIsGameAgnosticExe);
	// This executable serves one project: a name on the command line does not replace it.
	EXPECT_FALSE(FApp::SetProjectNameFromCommandLine(TEXT("Other")));
	EXPECT_EQ(FString(FApp::GetProjectName()), TEXT("Veskarin"));

	const auto& Pending = FModuleManager::Get().GetPendingStaticallyLinkedModules();
	const auto Game = std::find_if(Pending.begin(), Pending.end(), [](const auto& Entry) { return FString(Entry.first.GetLiteral()) == TEXT("Veskarin"); });
	ASSERT_NE(Game, Pending.end());
	EXPECT_EQ(Game->first.GetNumber(), NAME_NO_NUMBER_INTERNAL);
	EXPECT_TRUE(Game->first.IsLiteralWide());
	EXPECT_TRUE(Game->second.GetHandle().IsValid());

	// The entry holds its own copy of the initialiser; each call makes a new game-module object.
	const FInitializeStaticallyLinkedModule Initializer = Game->second;
	EXPECT_EQ(Initializer.GetHandle(), Game->second.GetHandle());
	IModuleInterface* A = Initializer.Execute();
	IModuleInterface* B = Initializer.Execute();
	ASSERT_NE(A, nullptr);
	EXPECT_NE(A, B);
	EXPECT_TRUE(A->IsGameModule());
	delete A;
	delete B;
}

TEST(ModuleStartup, TheGameModuleObjectIsAGameModuleThatDoesNothing)
{
	IModuleInterface* Module = FModuleManager::Get().LoadModule(FName(TEXT("Veskarin")));
	ASSERT_NE(Module, nullptr);
	EXPECT_TRUE(Module->IsGameModule());
	EXPECT_TRUE(Module->SupportsDynamicReloading());
	EXPECT_TRUE(Module->SupportsAutomaticShutdown());
	Module->PreUnloadCallback();
	Module->PostLoadCallback();
	Module->ShutdownModule();
	Module->StartupModule();
	EXPECT_EQ(FModuleManager::Get().LoadModule(FName(TEXT("Veskarin"))), Module);

	const auto Names = FModuleManager::Get().GetStaticallyLinkedModuleNames();
	const auto Game = std::find(Names.begin(), Names.end(), FName(TEXT("Veskarin")));
	ASSERT_NE(Game, Names.end());
	EXPECT_EQ(Game->GetNumber(), NAME_NO_NUMBER_INTERNAL);
}

TEST(ModuleStartup, GlobalOperatorsReachTheEngineAllocator)
{
	const uint64 Before = FMemory::GetThreadAllocationCount();
	int* Value = new int(7);
	EXPECT_EQ(FMemory::GetThreadAllocationCount(), Before + 1);
	::operator delete(Value, sizeof(int)); // the sized form returns the block as the plain one does
	delete static_cast<int*>(nullptr);
	::operator delete(nullptr, sizeof(int));

	FMemory::SetThreadAllocationLimit(0);
	int* Failed = new (std::nothrow) int(1);
	SIZE_T AskedFor = 0;
	try
	{
		static_cast<void>(new int(1));
	}
	catch (const FOutOfMemory& OutOfMemory)
	{
		AskedFor = OutOfMemory.Size;
	}
	FMemory::SetThreadAllocationLimit(FMemory::NoLimit);
	EXPECT_EQ(Failed, nullptr);
	EXPECT_EQ(AskedFor, sizeof(int)); // thrown as a std::bad_alloc that carries the size
}
}
