// The game mode's default pawn class, looked up once per process from the packaged content.
#include "ContentFixture.h"
#include "Engine/World.h"
#include "GameFramework/DefaultPawn.h"
#include "GameFramework/PlayerController.h"
#include "HAL/PlatformMisc.h"
#include "UObject/CompiledInDefer.h"
#include "UObject/ConstructorHelpers.h"
#include "UObject/GCObject.h"
#include "UObject/Package.h"
#include "VeskarinCharacter.h"
#include "VeskarinGameMode.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace
{
// Compared as a whole with the recorded error, so the closing newline is part of it.
const TCHAR* const ExpectedMessage = TEXT("CDO Constructor (VeskarinGameMode): Failed to find /Game/KellowKit/Blueprints/KellowCharacter.KellowCharacter_C\n");

// Searching resumes one character after the last match, so overlapping matches count too: "aa"
// occurs twice in "aaa". No match gives zero.
int32 CountOf(const FString& Text, const FString& Part)
{
	int32 Count = 0;
	for (SIZE_T At = Text.View().find(Part.View()); At != FStringView::npos; At = Text.View().find(Part.View(), At + 1))
	{
		++Count;
	}
	return Count;
}

UClass* KellowCharacterClass()
{
	// Looks among the objects already in memory and loads nothing, so asking here does not add to
	// the package reads that the tests count.
	return FindObject<UClass>(nullptr, TEXT("/Game/KellowKit/Blueprints/KellowCharacter.KellowCharacter_C"));
}

TEST(GameMode, EveryGameModeGetsTheContentsPawnClassFromOneLookup)
{
	FTestContent Content;
	// Must come before the default objects are built: constructing the default game mode makes the
	// process's single lookup, and a loader set later would come too late for it.
	SetContentClassLoader(&Content);
	ProcessNewlyLoadedUObjects();
	UClass* Kellow = KellowCharacterClass();
	ASSERT_NE(Kellow, nullptr);
	EXPECT_TRUE(Kellow->IsChildOf(AVeskarinCharacter::StaticClass()));
	EXPECT_TRUE(Kellow->IsRooted());

	UWorld* World = UWorld::CreateWorld(FName(TEXT("GameModeWorld")));
	AVeskarinGameMode* Default = AVeskarinGameMode::StaticClass()->GetDefaultObject<AVeskarinGameMode>();
	EXPECT_EQ(Default->DefaultPawnClass, Kellow);
	for (int32 I = 0; I < 3; ++I)
	{
		AVeskarinGameMode* Spawned = World->SpawnActor<AVeskarinGameMode>();
		EXPECT_EQ(Spawned->DefaultPawnClass, Kellow);
		EXPECT_EQ(Spawned->GetDefaultPawnClassForController(nullptr), Kellow);
	}
	// The default object and three spawned game modes were constructed by now, yet the package was
	// read once, so the later constructors reused the first result.
	EXPECT_EQ(Content.GetPackagesRead(), 1);
	EXPECT_TRUE(GetDefaultPropertiesFeedbackContext().GetErrors().empty());
}

TEST(GameMode, WithoutTheContentsPawnClassTheEnginesDefaultPawnStaysAndTheFailureIsReportedOnce)
{
	// No loader is set, so the lookup fails. This holds in a process where no earlier test has
	// already made the lookup, since its result is kept.
	ProcessNewlyLoadedUObjects();
	UWorld* World = UWorld::CreateWorld(FName(TEXT("GameModeWorld")));
	for (int32 I = 0; I < 3; ++I)
	{
		EXPECT_EQ(World->SpawnActor<AVeskarinGameMode>()->DefaultPawnClass, ADefaultPawn::StaticClass());
	}
	EXPECT_EQ(AVeskarinGameMode::StaticClass()->GetDefaultObject<AVeskarinGameMode>()->DefaultPawnClass, ADefaultPawn::StaticClass());

	const FString Debugger = FPlatformMisc::GetCapturedDebugOutput();
	// The debug output may hold other text, so occurrences are counted here, whereas the feedback
	// context must hold this one error and nothing else.
	EXPECT_EQ(CountOf(Debugger, ExpectedMessage), 1);
	const std::vector<FString> Errors = GetDefaultPropertiesFeedbackContext().GetErrors();
	ASSERT_EQ(Errors.size(), 1u);
	EXPECT_EQ(Errors[0], ExpectedMessage);
}

TEST(GameMode, OnlyTheDefaultPawnClassDiffersFromThePlainBase)
{
	FTestContent Content;
	SetContentClassLoader(&Content);
	ProcessNewlyLoadedUObjects();
	const AGameModeBase* Base = AGameModeBase::StaticClass()->GetDefaultObject<AGameModeBase>();
	// Read through the base type, so that both default objects are compared field by field over
	// the same members.
	const AGameModeBase* Game = AVeskarinGameMode::StaticClass()->GetDefaultObject<AGameModeBase>();
	EXPECT_EQ(Base->DefaultPawnClass, ADefaultPawn::StaticClass());
	EXPECT_NE(Game->DefaultPawnClass, Base->DefaultPawnClass);
	EXPECT_EQ(Game->PlayerControllerClass, Base->PlayerControllerClass);
	EXPECT_EQ(Game->PlayerStateClass, Base->PlayerStateClass);
	EXPECT_EQ(Game->GameStateClass, Base->GameStateClass);
	EXPECT_EQ(Game->HUDClass, Base->HUDClass);
	EXPECT_EQ(Game->GameSessionClass, Base->GameSessionClass);
	EXPECT_EQ(Game->SpectatorClass, Base->SpectatorClass);
	EXPECT_EQ(Game->ReplaySpectatorPlayerControllerClass, Base->ReplaySpectatorPlayerControllerClass);
	EXPECT_EQ(Game->ServerStatReplicatorClass, Base->ServerStatReplicatorClass);
	EXPECT_EQ(Base->PlayerControllerClass, APlayerController::StaticClass());
}

TEST(GameMode, TwoFirstConstructionsAtOnceLookUpOnceAndAgree)
{
	FTestContent Content;
	SetContentClassLoader(&Content);
	// Class objects in their packages, but no default objects yet: the game mode is still unbuilt.
	UClassRegisterAllCompiledInClasses();
	UPackage* Outer = GetTransientPackage();

	AVeskarinGameMode* Made[2] = {};
	// Both threads start constructing at the same moment.
	std::atomic<int32> Waiting{2};
	// A small starting gate: each thread lowers the counter from 2 and spins until it reaches 0,
	// so neither goes on to the constructor before the other has arrived. Capturing locals by
	// reference works because both threads are joined before the test returns.
	auto Construct = [&](int32 Index) {
		Waiting.fetch_sub(1);
		while (Waiting.load() > 0)
		{
			std::this_thread::yield();
		}
		// Each thread writes its own element, and the joins make both writes visible to the main
		// thread, so Made needs no lock.
		Made[Index] = NewObject<AVeskarinGameMode>(Outer);
	};
	std::thread First(Construct, 0);
	std::thread Second(Construct, 1);
	First.join();
	Second.join();

	ASSERT_NE(Made[0], nullptr);
	ASSERT_NE(Made[1], nullptr);
	EXPECT_EQ(Content.GetPackagesRead(), 1);
	EXPECT_EQ(Made[0]->DefaultPawnClass, KellowCharacterClass());
	EXPECT_EQ(Made[1]->DefaultPawnClass, Made[0]->DefaultPawnClass);
}

// Runs at exit after the finder's destruction, since it was registered before the finder was made.
void ExpectTheReferencerHoldsNothing()
{
	// A missing referencer counts as a failure, since the child has already checked that one
	// existed with a single finder in it.
	const UGCObjectReferencer* Referencer = FGCObject::GGCObjectReferencer;
	const bool bEmpty = Referencer && Referencer->GetReferencedObjects().empty();
	std::fprintf(stderr, bEmpty ? "the finder left the referencer\n" : "the referencer still holds a finder\n");
	std::fflush(stderr);
	// Sets the exit code from inside an exit handler and skips whatever exit work remains. It does
	// not promise to write out buffered text, hence the flush before it.
	std::_Exit(bEmpty ? 0 : 1);
}

TEST(GameModeDeathTest, AtExitTheFinderLeavesTheReferencer)
{
	// Exit handlers and static destructors run in reverse order of registration, so the check is
	// registered before the finder is made and runs after it is destroyed. The content is
	// allocated and never deleted, which keeps the loader valid through the whole exit.
	EXPECT_EXIT(
		{
			std::atexit(&ExpectTheReferencerHoldsNothing);
			FTestContent* Content = new FTestContent;
			SetContentClassLoader(Content);
			ProcessNewlyLoadedUObjects();
			if (!FGCObject::GGCObjectReferencer || FGCObject::GGCObjectReferencer->GetReferencedObjects().size() != 1)
			{
				// A third exit code keeps a set-up that went wrong apart from a finder that stayed
				// behind, which gives 1.
				std::_Exit(2);
			}
			std::exit(0);
		},
		testing::ExitedWithCode(0), "the finder left the referencer");
}
}
