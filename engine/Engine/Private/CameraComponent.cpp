/*
 * Each tick turns the camera to its owning pawn's control rotation and keeps its location, if
 * bUsePawnControlRotation is set; other owners change nothing.
 */
#include "Camera/CameraComponent.h"

#include "GameFramework/Pawn.h"

UCameraComponent::UCameraComponent(const FObjectInitializer& ObjectInitializer) : USceneComponent(ObjectInitializer)
{
	bCanEverTick = true;
}

void UCameraComponent::TickComponent(float DeltaTime)
{
	(void)DeltaTime;
	if (!bUsePawnControlRotation)
	{
		return;
	}
	if (const APawn* Pawn = Cast<APawn>(GetOwner()))
	{
		SetWorldLocationAndRotation(GetComponentLocation(), Pawn->GetControlRotation());
	}
}
