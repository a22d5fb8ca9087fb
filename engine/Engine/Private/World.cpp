/*
 * Owns the list of live actors and drives them from spawn through ticking to teardown. The list
 * doubles as the garbage collector's view of what the world keeps alive, while the world itself is
 * held by the root set from CreateWorld until DestroyWorld. Game time advances only on unpaused
 * ticks.
 */
#include "Engine/World.h"

#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "UObject/GCObject.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <algorithm>

UWorld::UWorld(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
{
}

void UWorld::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UWorld* This = static_cast<UWorld*>(InThis);
	for (AActor*& Actor : This->Actors)
	{
		Collector.AddReferencedObject(Actor, This);
	}
	// Entries left null by the collector go now, because Tick dereferences the list without a null
	// check.
	std::erase(This->Actors, nullptr);
	Collector.AddReferencedObject(This->AuthorityGameMode, This);
}

UWorld* UWorld::CreateWorld(FName Name)
{
	UWorld* World = NewObject<UWorld>(GetTransientPackage(), UWorld::StaticClass(), Name);
	World->AddToRoot();
	return World;
}

void UWorld::DestroyWorld()
{
	// Walks a copy, so removals from Actors during Destroy cannot invalidate the loop.
	for (AActor* Actor : std::vector<AActor*>(Actors))
	{
		Actor->Destroy();
	}
	Actors.clear();
	AuthorityGameMode = nullptr;
	RemoveFromRoot();
	MarkPendingKill();
}

AActor* UWorld::SpawnActor(UClass* Class, const FVector& Location, const FRotator& Rotation, FName Name)
{
	if (!Class || !Class->IsChildOf(AActor::StaticClass()) || Class->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}
	AActor* Actor = static_cast<AActor*>(NewObject<UObject>(this, Class, Name));
	Actors.push_back(Actor);
	if (USceneComponent* Root = Actor->GetRootComponent())
	{
		// Placed before registration, so components compute their first world transforms from the
		// spawn location, and BeginPlay already sees them.
		Root->SetRelativeLocationAndRotation(Location, Rotation);
	}
	Actor->RegisterAllComponents();
	Actor->BeginPlay();
	return Actor;
}

void UWorld::RemoveActor(AActor* Actor)
{
	std::erase(Actors, Actor);
	if (AuthorityGameMode == Actor)
	{
		AuthorityGameMode = nullptr;
	}
}

void UWorld::Tick(float DeltaSeconds)
{
	DeltaTimeSeconds = DeltaSeconds;
	// Indexes, not iterators: handlers may spawn or destroy actors.
	for (SIZE_T I = 0; I < Actors.size(); ++I)
	{
		// Controllers run ahead of the pause check, so player input is still handled while paused.
		if (APlayerController* PlayerController = Cast<APlayerController>(Actors[I]))
		{
			PlayerController->PlayerTick(DeltaSeconds);
		}
	}
	if (bPaused)
	{
		return;
	}
	TimeSeconds += DeltaSeconds;
	for (SIZE_T I = 0; I < Actors.size(); ++I)
	{
		AActor* Actor = Actors[I];
		// An actor destroyed earlier in this frame may still be listed; it must not tick.
		if (Actor->IsPendingKill())
		{
			continue;
		}
		Actor->Tick(DeltaSeconds);
		const auto& Components = Actor->GetComponents();
		// The size is read again each pass, so a component added during the loop is reached this
		// frame.
		for (SIZE_T C = 0; C < Components.size(); ++C)
		{
			UActorComponent* Component = Components[C];
			if (Component->bCanEverTick && Component->IsRegistered())
			{
				Component->TickComponent(DeltaSeconds);
			}
		}
	}
}
