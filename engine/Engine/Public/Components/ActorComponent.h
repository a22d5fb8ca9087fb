// UActorComponent: a part of an actor, made as one of its default subobjects or added later. A
// component is registered with its owner's world when the actor is spawned (or when asked), and
// unregistered when the actor goes.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ActorComponent.generated.h"

class AActor;

UCLASS(DefaultToInstanced, Abstract)
class UActorComponent : public UObject
{
	GENERATED_BODY()
public:
	explicit UActorComponent(const FObjectInitializer& ObjectInitializer);

	// The actor this component belongs to (its outer), or none.
	AActor* GetOwner() const;
	UWorld* GetWorld() const override;

	// Registers the component with its owner's world; does nothing when already registered.
	void RegisterComponent();
	void UnregisterComponent();
	bool IsRegistered() const { return bRegistered; }
	// Unregisters the component and flags it destroyed.
	void DestroyComponent();

	// Advances the component by one frame; called by the world for registered components that tick.
	virtual void TickComponent(float DeltaTime);
	bool bCanEverTick = false;

protected:
	virtual void OnRegister() {}
	virtual void OnUnregister() {}

private:
	bool bRegistered = false;
};
