// The simple components: capsule, mesh and camera.
#include "Camera/CameraComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/Pawn.h"

UCapsuleComponent::UCapsuleComponent(const FObjectInitializer& ObjectInitializer) : USceneComponent(ObjectInitializer)
{
}

USkeletalMeshComponent::USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer) : USceneComponent(ObjectInitializer)
{
}

UCameraComponent::UCameraComponent(const FObjectInitializer& ObjectInitializer) : USceneComponent(ObjectInitializer)
{
	bCanEverTick = true;
}

// While bUsePawnControlRotation is set, takes the rotation from the owning pawn's controller, or
// from the pawn itself when it has none.
void UCameraComponent::TickComponent(float DeltaTime)
{
	(void)DeltaTime;
	if (!bUsePawnControlRotation)
	{
		return;
	}
	if (const APawn* Pawn = Cast<APawn>(GetOwner()))
	{
		// The current location is passed back in, so that only the rotation changes; an owner that
		// is no pawn leaves both alone.
		SetWorldLocationAndRotation(GetComponentLocation(), Pawn->GetControlRotation());
	}
}
