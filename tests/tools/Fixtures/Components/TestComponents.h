#pragma once
#include "Components/ActorComponent.h"
#include "TestComponents.generated.h"

// Instanced by default through its engine base, and so is everything derived from it.
UCLASS(Abstract)
class UTestComponent : public UActorComponent
{
	GENERATED_BODY()
public:
	using UActorComponent::UActorComponent;

	UPROPERTY(EditAnywhere)
	float Weight = 1.5f;
};

UCLASS()
class UTestMeshComponent : public UTestComponent
{
	GENERATED_BODY()
public:
	using UTestComponent::UTestComponent;
};
