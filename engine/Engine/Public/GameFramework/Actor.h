// AActor: an object that can be placed or spawned in a world. It owns its components; its root
// component gives its place. Spawning registers its components; Destroy unregisters them and
// flags the actor and its components destroyed.
#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "UObject/Object.h"
#include "Actor.generated.h"

class UInputComponent;

UCLASS()
class AActor : public UObject
{
	GENERATED_BODY()
public:
	explicit AActor(const FObjectInitializer& ObjectInitializer);

	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);
	// The world the actor was spawned in (its outer), or none. Final and inline, and kept from
	// construction (an outer never changes): handlers ask it every frame.
	UWorld* GetWorld() const final { return OwningWorld; }

	USceneComponent* GetRootComponent() const { return RootComponent; }
	void SetRootComponent(USceneComponent* NewRoot) { RootComponent = NewRoot; }
	FVector GetActorLocation() const;
	FRotator GetActorRotation() const;
	void SetActorLocationAndRotation(const FVector& Location, const FRotator& Rotation);

	// Every component whose outer is this actor, in the order made.
	const std::vector<UActorComponent*>& GetComponents() const { return OwnedComponents; }
	void AddOwnedComponent(UActorComponent* Component);
	template <class T>
	T* FindComponentByClass() const
	{
		for (UActorComponent* Component : OwnedComponents)
		{
			if (T* Found = Cast<T>(Component))
			{
				return Found;
			}
		}
		return nullptr;
	}
	void RegisterAllComponents();

	// Called by the world once the actor is spawned and its components are registered.
	virtual void BeginPlay() {}
	// Called by the world every frame, before the components tick.
	virtual void Tick(float DeltaSeconds);
	// Removes the actor from its world and flags it and its components destroyed.
	virtual void Destroy();

	// The component that binds this actor's input, when it has one.
	UInputComponent* InputComponent = nullptr;

protected:
	UPROPERTY()
	USceneComponent* RootComponent;

private:
	UWorld* OwningWorld;
	std::vector<UActorComponent*> OwnedComponents;
	bool bActorIsBeingDestroyed = false;
};
