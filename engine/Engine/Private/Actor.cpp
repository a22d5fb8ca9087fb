/*
 * Keeps an actor's list of components and drives them as a group: RegisterAllComponents brings
 * them up, and Destroy takes them down before the actor leaves its world. Location and rotation
 * are the root component's; without a root, reads give default values and writes do nothing.
 */
#include "GameFramework/Actor.h"

#include "Components/InputComponent.h"
#include "Engine/World.h"
#include "UObject/GCObject.h"

#include <algorithm>

AActor::AActor(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer), RootComponent(nullptr), OwningWorld(Cast<UWorld>(ObjectInitializer.GetOuter()))
{
}

void AActor::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	AActor* This = static_cast<AActor*>(InThis);
	for (UActorComponent*& Component : This->OwnedComponents)
	{
		Collector.AddReferencedObject(Component, This);
	}
	// Drops entries that are null once the collector has seen them, since the other loops call
	// through each pointer unchecked.
	This->OwnedComponents.erase(std::remove(This->OwnedComponents.begin(), This->OwnedComponents.end(), nullptr), This->OwnedComponents.end());
	Collector.AddReferencedObject(This->InputComponent, This);
}

FVector AActor::GetActorLocation() const
{
	return RootComponent ? RootComponent->GetComponentLocation() : FVector();
}

FRotator AActor::GetActorRotation() const
{
	return RootComponent ? RootComponent->GetComponentRotation() : FRotator();
}

void AActor::SetActorLocationAndRotation(const FVector& Location, const FRotator& Rotation)
{
	if (RootComponent)
	{
		RootComponent->SetWorldLocationAndRotation(Location, Rotation);
	}
}

void AActor::AddOwnedComponent(UActorComponent* Component)
{
	if (std::find(OwnedComponents.begin(), OwnedComponents.end(), Component) == OwnedComponents.end())
	{
		OwnedComponents.push_back(Component);
	}
}

void AActor::RegisterAllComponents()
{
	// Parents first, so that children attach to registered parents: the root, then the rest in order.
	if (RootComponent)
	{
		RootComponent->RegisterComponent();
	}
	// The index and the size read on each pass allow for components added while others register.
	// The root comes up again here, but its second RegisterComponent does nothing.
	for (SIZE_T I = 0; I < OwnedComponents.size(); ++I)
	{
		OwnedComponents[I]->RegisterComponent();
	}
}

void AActor::Tick(float DeltaSeconds)
{
	(void)DeltaSeconds;
}

void AActor::Destroy()
{
	if (bActorIsBeingDestroyed)
	{
		return;
	}
	// Set before the teardown, so a nested Destroy returns at once.
	bActorIsBeingDestroyed = true;
	// Loops over a copy, so changes to OwnedComponents during teardown cannot invalidate the
	// iteration.
	for (UActorComponent* Component : std::vector<UActorComponent*>(OwnedComponents))
	{
		Component->DestroyComponent();
	}
	if (UWorld* World = GetWorld())
	{
		World->RemoveActor(this);
	}
	MarkPendingKill();
}
