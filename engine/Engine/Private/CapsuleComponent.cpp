/*
 * Constructs the capsule component by handing the initializer on to USceneComponent.
 */
#include "Components/CapsuleComponent.h"

UCapsuleComponent::UCapsuleComponent(const FObjectInitializer& ObjectInitializer) : USceneComponent(ObjectInitializer)
{
}
