/*
 * Ties a component to the actor that is its outer: the constructor enters it in that actor's list,
 * and a flag keeps repeated register or unregister calls from running the hooks again.
 */
#include "Components/ActorComponent.h"

#include "GameFramework/Actor.h"

UActorComponent::UActorComponent(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
{
	if (AActor* Owner = Cast<AActor>(GetOuter()))
	{
		Owner->AddOwnedComponent(this);
	}
}

AActor* UActorComponent::GetOwner() const
{
	return Cast<AActor>(GetOuter());
}

UWorld* UActorComponent::GetWorld() const
{
	return GetOwner() ? GetOwner()->GetWorld() : UObject::GetWorld();
}

void UActorComponent::RegisterComponent()
{
	if (!bRegistered)
	{
		// Set before OnRegister, so a nested call does nothing.
		bRegistered = true;
		OnRegister();
	}
}

void UActorComponent::UnregisterComponent()
{
	if (bRegistered)
	{
		OnUnregister();
		bRegistered = false;
	}
}

void UActorComponent::DestroyComponent()
{
	UnregisterComponent();
	MarkPendingKill();
}

void UActorComponent::TickComponent(float DeltaTime)
{
	(void)DeltaTime;
}
