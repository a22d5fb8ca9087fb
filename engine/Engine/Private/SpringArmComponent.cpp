/*
 * Holds a point at the end of an arm and offers it to attached children as a named socket. Each
 * update picks the arm's rotation, caches the end point, then refreshes the children, which read
 * the cache back through GetSocketWorldTransform. Moving the component alone leaves the cached end
 * unchanged until the next update.
 */
#include "GameFramework/SpringArmComponent.h"

#include "GameFramework/Pawn.h"

const FName USpringArmComponent::SocketName(TEXT("SpringEndpoint"));

USpringArmComponent::USpringArmComponent(const FObjectInitializer& ObjectInitializer) : USceneComponent(ObjectInitializer)
{
	bCanEverTick = true;
}

FRotator USpringArmComponent::GetTargetRotation() const
{
	FRotator Desired = GetComponentRotation();
	// Each axis is chosen separately: with only bInheritYaw set, yaw follows the controller while
	// pitch and roll stay the component's own.
	if (bUsePawnControlRotation)
	{
		if (const APawn* Pawn = Cast<APawn>(GetOwner()))
		{
			const FRotator Control = Pawn->GetControlRotation();
			Desired =
				FRotator(bInheritPitch ? Control.Pitch : Desired.Pitch, bInheritYaw ? Control.Yaw : Desired.Yaw, bInheritRoll ? Control.Roll : Desired.Roll);
		}
	}
	return Desired;
}

void USpringArmComponent::UpdateDesiredArmLocation()
{
	ArmRotation = GetTargetRotation();
	const FVector Origin = GetComponentLocation() + TargetOffset;
	// The end sits TargetArmLength back along the arm's forward axis, plus the socket offset in arm space.
	const FRotationMatrix ArmMatrix(ArmRotation);
	// TargetOffset is in world axes, unlike SocketOffset. With no rotation or offsets, origin
	// (0,0,100) and length 300 end at (-300,0,100).
	ArmEndLocation = Origin - ArmMatrix.GetUnitAxis(EAxis::X) * TargetArmLength + ArmMatrix.TransformVector(SocketOffset);
	for (USceneComponent* Child : GetAttachChildren())
	{
		Child->UpdateComponentToWorld();
	}
}

void USpringArmComponent::OnRegister()
{
	// The base call must run first, since the arm's origin is the world location it computes.
	USceneComponent::OnRegister();
	UpdateDesiredArmLocation();
}

void USpringArmComponent::TickComponent(float DeltaTime)
{
	(void)DeltaTime;
	UpdateDesiredArmLocation();
}

void USpringArmComponent::GetSocketWorldTransform(FName InSocketName, FVector& OutLocation, FRotator& OutRotation) const
{
	if (InSocketName == SocketName)
	{
		OutLocation = ArmEndLocation;
		OutRotation = ArmRotation;
		return;
	}
	USceneComponent::GetSocketWorldTransform(InSocketName, OutLocation, OutRotation);
}
