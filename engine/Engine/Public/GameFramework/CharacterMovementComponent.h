// UCharacterMovementComponent: moves its character from the pawn's movement input. The stand-in
// walks on a flat ground at Z = 0 (the capsule's bottom) and falls under gravity; nothing else
// collides. Walking accelerates toward MaxWalkSpeed along the input (clamped to length 1); each
// jump press sets the upward speed to JumpZVelocity once, from the ground; falling steers with
// AirControl. With bOrientRotationToMovement the body turns toward its acceleration at RotationRate.
#pragma once

#include "Components/ActorComponent.h"
#include "CharacterMovementComponent.generated.h"

class ACharacter;

enum class EMovementMode : uint8
{
	MOVE_None,
	MOVE_Walking,
	MOVE_Falling,
};

UCLASS()
class UCharacterMovementComponent : public UActorComponent
{
	GENERATED_BODY()
public:
	explicit UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer);

	bool bOrientRotationToMovement = false;
	// Degrees per second.
	FRotator RotationRate = FRotator(0.f, 360.f, 0.f);
	float JumpZVelocity = 420.f;
	float AirControl = 0.05f;
	float MaxWalkSpeed = 600.f;
	float MaxAcceleration = 2048.f;
	float BrakingDecelerationWalking = 2048.f;
	float GroundFriction = 8.f;
	float GravityScale = 1.f;

	FVector Velocity;
	EMovementMode MovementMode = EMovementMode::MOVE_Walking;
	bool IsFalling() const { return MovementMode == EMovementMode::MOVE_Falling; }

	// Gravity along -Z, in units per second squared.
	static constexpr float DefaultGravityZ = -980.f;
	float GetGravityZ() const { return DefaultGravityZ * GravityScale; }

	void TickComponent(float DeltaTime) override;
	// Stops all motion at once.
	void StopMovementImmediately();
	// Forgets predicted moves of a network client; the stand-in keeps none.
	void ResetPredictionData_Client() {}

private:
	ACharacter* GetCharacterOwner() const;
	void PhysWalking(ACharacter& Character, const FVector& InputVector, float DeltaTime);
	void PhysFalling(ACharacter& Character, const FVector& InputVector, float DeltaTime);
	void PhysicsRotation(ACharacter& Character, const FVector& Acceleration, float DeltaTime);
};
