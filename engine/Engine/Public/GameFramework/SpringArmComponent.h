// USpringArmComponent: holds its children at TargetArmLength behind its pivot, along its rotation.
// With bUsePawnControlRotation the arm takes the owning pawn's control rotation every frame. Its
// children attach at the arm's end, the socket "SpringEndpoint".
#pragma once

#include "Components/SceneComponent.h"
#include "SpringArmComponent.generated.h"

UCLASS()
class USpringArmComponent : public USceneComponent
{
	GENERATED_BODY()
public:
	explicit USpringArmComponent(const FObjectInitializer& ObjectInitializer);

	static const FName SocketName;

	// The arm's length when nothing is in the way; the stand-in has no obstacles.
	float TargetArmLength = 200.f;
	// Offset of the arm's end in the arm's space, and of its pivot in world space.
	FVector SocketOffset;
	FVector TargetOffset;
	bool bUsePawnControlRotation = false;
	bool bInheritPitch = true;
	bool bInheritYaw = true;
	bool bInheritRoll = true;

	void TickComponent(float DeltaTime) override;
	void GetSocketWorldTransform(FName InSocketName, FVector& OutLocation, FRotator& OutRotation) const override;
	// The rotation the arm points along this frame.
	FRotator GetTargetRotation() const;

protected:
	void OnRegister() override;

private:
	void UpdateDesiredArmLocation();
	FVector ArmEndLocation;
	FRotator ArmRotation;
};
