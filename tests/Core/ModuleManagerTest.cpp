/*
 * Loads modules by name through the module manager and by phase through the module descriptor, and
 * checks what a failed load reports and logs. A registrant ties a name to a module class and has
 * to exist before that name is loaded. The registrants here are function statics, made when first
 * reached and kept until the process ends.
 */
#include "Modules/ModuleManager.h"
#include "HAL/EngineMemory.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Modules/ModuleDescriptor.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Collects the log lines of one test.
struct FLogCapture : FOutputDevice
{
	std::vector<FString> Lines;
	FLogCapture() { GLog->AddOutputDevice(this); }
	// The log holds a pointer to this object, which would dangle after the test if it were not
	// removed.
	~FLogCapture() override { GLog->RemoveOutputDevice(this); }
	void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const TCHAR*) override
	{
		// Other verbosities are dropped, so the tests can count error lines exactly.
		if (Verbosity == ELogVerbosity::Error)
		{
			Lines.emplace_back(Message);
		}
	}
};

struct FCountingModule : FDefaultModuleImpl
{
	// Static, because the manager's load creates the module and the test only needs the count.
	static inline int32 Startups = 0;
	void StartupModule() override { ++Startups; }
};

// A registrant made outside static initialisation, as a second module linked into the program.
FStaticallyLinkedModuleRegistrant<FCountingModule>& CountingRegistrant()
{
	// Constructed on the first call only, so calling the function again does not register the name
	// twice.
	static FStaticallyLinkedModuleRegistrant<FCountingModule> Registrant(TEXT("CountingModule"));
	return Registrant;
}

TEST(ModuleManager, LoadsAModuleOnceAndStartsItUp)
{
	CountingRegistrant();
	IModuleInterface* First = FModuleManager::Get().LoadModule(FName(TEXT("CountingModule")));
	IModuleInterface* Again = FModuleManager::Get().LoadModule(FName(TEXT("CountingModule")));
	ASSERT_NE(First, nullptr);
	EXPECT_EQ(First, Again);
	EXPECT_EQ(FCountingModule::Startups, 1);
	EXPECT_FALSE(First->IsGameModule());
}

TEST(ModuleManager, ReportsAModuleThatIsNotRegistered)
{
	FLogCapture Log;
	FString Reason;
	EXPECT_FALSE(FModuleDescriptor::LoadModulesForPhase(ELoadingPhase::Default, {{FName(TEXT("Missing")), ELoadingPhase::Default}}, Reason));
	EXPECT_EQ(Reason, TEXT("The game module 'Missing' could not be found. Please ensure that this module exists and that it is compiled."));
	ASSERT_EQ(Log.Lines.size(), 1u);
	EXPECT_EQ(Log.Lines[0], Reason);
}

TEST(ModuleManager, ReportsAnInitialiserThatCannotAllocate)
{
	// Bigger than anything else the load allocates, so only its own allocation fails.
	struct FUnloved : FDefaultModuleImpl
	{
		// 64 KiB against the 16 KiB limit set below.
		char Payload[64 * 1024];
	};
	// Registered before the limit applies, so that registering can't be what fails.
	static FStaticallyLinkedModuleRegistrant<FUnloved> Registrant(TEXT("Unloved"));
	FLogCapture Log;
	FString Reason;
	FMemory::SetThreadAllocationLimit(16 * 1024);
	const bool bLoaded = FModuleDescriptor::LoadModulesForPhase(ELoadingPhase::Default, {{FName(TEXT("Unloved")), ELoadingPhase::Default}}, Reason);
	// Lifted at once, as the checks below allocate too.
	FMemory::SetThreadAllocationLimit(FMemory::NoLimit);
	EXPECT_FALSE(bLoaded);
	EXPECT_EQ(Reason, TEXT("The game module 'Unloved' could not be successfully initialized after it was loaded."));
	// The failed module must not be left behind as loaded.
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(FName(TEXT("Unloved"))));
	EXPECT_EQ(Log.Lines.size(), 1u);
}

TEST(ModuleManager, LoadsOnlyTheModulesOfThePhase)
{
	FString Reason;
	// Missing belongs to the Default phase, so a PostDefault load passes over it; trying it would
	// fail as in the test above.
	EXPECT_TRUE(FModuleDescriptor::LoadModulesForPhase(ELoadingPhase::PostDefault, {{FName(TEXT("Missing")), ELoadingPhase::Default}}, Reason));
	EXPECT_TRUE(Reason.IsEmpty());
}
}
