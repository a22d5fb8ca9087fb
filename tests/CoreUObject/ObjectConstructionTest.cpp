// Object construction and the constructing thread's stack of initializers.
#include "GameFramework/Actor.h"
#include "TestActors.h"
#include "UObject/CompiledInDefer.h"
#include "UObject/GCObject.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectThreadContext.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
class ObjectConstruction : public testing::Test
{
protected:
	static void SetUpTestSuite() { ProcessNewlyLoadedUObjects(); }
};

TEST_F(ObjectConstruction, NoInitializerIsCurrentOutsideConstruction)
{
	EXPECT_EQ(FObjectInitializer::GetCurrent(), nullptr);
	EXPECT_EQ(FUObjectThreadContext::Get().IsInConstructor, 0);
	AActor* Actor = NewObject<AActor>(GetTransientPackage());
	EXPECT_EQ(Actor->GetClass(), AActor::StaticClass());
	EXPECT_EQ(FObjectInitializer::GetCurrent(), nullptr);
	EXPECT_EQ(FUObjectThreadContext::Get().IsInConstructor, 0);
}

// Regression: a thread-local context whose destructor ran at thread exit freed storage that was
// already gone on Windows, crashing every thread that had constructed an object.
TEST_F(ObjectConstruction, AThreadThatConstructedObjectsEndsCleanly)
{
	UPackage* Outer = GetTransientPackage();
	AActor* Made = nullptr;
	std::thread Worker([&] { Made = NewObject<AActor>(Outer); });
	Worker.join();
	ASSERT_NE(Made, nullptr);
	EXPECT_EQ(Made->GetOuter(), Outer);
}

TEST_F(ObjectConstruction, ANameTakenByALiveObjectStopsTheProcessAndADestroyedOneGivesItUp)
{
	UPackage* Outer = GetTransientPackage();
	AActor* First = NewObject<AActor>(Outer, AActor::StaticClass(), FName(TEXT("Taken")));
	EXPECT_DEATH(NewObject<AActor>(Outer, AActor::StaticClass(), FName(TEXT("Taken"))), "its outer already holds one of that name");
	First->MarkPendingKill();
	AActor* Second = NewObject<AActor>(Outer, AActor::StaticClass(), FName(TEXT("Taken")));
	EXPECT_EQ(FindObject<AActor>(Outer, TEXT("Taken")), Second);
	EXPECT_NE(First->GetFName(), FName(TEXT("Taken")));
}

// Regression: a new object's memory kept what its block held before, so a member that the
// constructor leaves alone read the last owner's value.
TEST_F(ObjectConstruction, ANewObjectStartsZeroed)
{
	for (int32 Round = 0; Round < 8; ++Round)
	{
		UUntouchedMember* Object = NewObject<UUntouchedMember>(GetTransientPackage());
		EXPECT_EQ(Object->Untouched, 0.f) << "round " << Round;
		Object->Untouched = 42.f;
		Object->MarkPendingKill();
		CollectGarbage();
	}
}
}
