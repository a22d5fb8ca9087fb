/*
 * Adds nothing to the scene component's behaviour; the constructor only forwards.
 */
#include "Components/SkeletalMeshComponent.h"

USkeletalMeshComponent::USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer) : USceneComponent(ObjectInitializer)
{
}
