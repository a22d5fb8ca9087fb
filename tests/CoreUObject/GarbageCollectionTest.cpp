// Collection: what the root set reaches stays; what it does not, and what was destroyed, goes, and
// weak references to it yield nothing.
#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "UObject/CompiledInDefer.h"
#include "UObject/GCObject.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObject/WeakObjectPtr.h"

#include <gtest/gtest.h>

namespace
{
class GarbageCollection : public testing::Test
{
protected:
	static void SetUpTestSuite() { ProcessNewlyLoadedUObjects(); }
};

// Holds one object for the collector, as a non-object would.
struct FHolder : FGCObject
{
	UObject* Held = nullptr;
	void AddReferencedObjects(FReferenceCollector& Collector) override { Collector.AddReferencedObject(Held); }
};

TEST_F(GarbageCollection, KeepsWhatIsReachableAndFreesTheRest)
{
	UWorld* World = UWorld::CreateWorld(FName(TEXT("GCWorld")));
	AActor* Kept = World->SpawnActor<AActor>();
	UObject* Loose = NewObject<AActor>(GetTransientPackage());
	FHolder Holder;
	Holder.Held = NewObject<AActor>(GetTransientPackage());

	const TWeakObjectPtr<AActor> WeakKept(Kept);
	const TWeakObjectPtr<UObject> WeakLoose(Loose);
	const TWeakObjectPtr<UObject> WeakHeld(Holder.Held);
	CollectGarbage();
	EXPECT_EQ(WeakKept.Get(), Kept);
	EXPECT_EQ(WeakHeld.Get(), Holder.Held);
	EXPECT_EQ(WeakLoose.Get(), nullptr);
	EXPECT_TRUE(WeakLoose.IsStale());

	// A new object in the freed slot is not the old one.
	UObject* Next = NewObject<AActor>(GetTransientPackage());
	EXPECT_EQ(WeakLoose.Get(), nullptr);
	EXPECT_NE(TWeakObjectPtr<UObject>(Next).Get(), nullptr);
}

TEST_F(GarbageCollection, ADestroyedActorGoesAndReferencesToItAreCleared)
{
	UWorld* World = UWorld::CreateWorld(FName(TEXT("GCWorld")));
	AActor* Doomed = World->SpawnActor<AActor>();
	FHolder Holder;
	Holder.Held = Doomed;
	const TWeakObjectPtr<AActor> Weak(Doomed);
	Doomed->Destroy();
	EXPECT_EQ(Weak.Get(), nullptr); // pending kill already hides it
	CollectGarbage();
	EXPECT_EQ(Holder.Held, nullptr);
	EXPECT_TRUE(World->GetActors().empty());
}

TEST_F(GarbageCollection, RootedObjectsAndClassesStay)
{
	UObject* Rooted = NewObject<AActor>(GetTransientPackage());
	Rooted->AddToRoot();
	const int32 Before = GUObjectArray.GetObjectCount();
	CollectGarbage();
	CollectGarbage();
	EXPECT_TRUE(TWeakObjectPtr<UObject>(Rooted).IsValid());
	EXPECT_NE(FindObject<UClass>(nullptr, TEXT("/Script/Engine.Actor")), nullptr);
	EXPECT_NE(AActor::StaticClass()->ClassDefaultObject, nullptr);
	EXPECT_LE(GUObjectArray.GetObjectCount(), Before);
}
}
