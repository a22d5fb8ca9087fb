// UCapsuleComponent: the collision capsule of a character, upright, measured from its centre.
#pragma once

#include "Components/SceneComponent.h"
#include "CapsuleComponent.generated.h"

UCLASS()
class UCapsuleComponent : public USceneComponent
{
	GENERATED_BODY()
public:
	explicit UCapsuleComponent(const FObjectInitializer& ObjectInitializer);

	// Half of the capsule's full height, centre to tip; never less than the radius.
	float CapsuleHalfHeight = 22.f;
	float CapsuleRadius = 22.f;
};
