// USkeletalMeshComponent: a character's body. The stand-in draws nothing; it only holds the place.
#pragma once

#include "Components/SceneComponent.h"
#include "SkeletalMeshComponent.generated.h"

UCLASS()
class USkeletalMeshComponent : public USceneComponent
{
	GENERATED_BODY()
public:
	explicit USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer);
};
