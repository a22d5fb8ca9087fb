#include "GameFramework/CharacterMovementComponent.h"

#include "Components/CapsuleComponent.h"
#include "GameFramework/Character.h"

#include <algorithm>
#include <cmath>
#include <utility>

UCharacterMovementComponent::UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer) : UActorComponent(ObjectInitializer)
{
	bCanEverTick = true;
}

ACharacter* UCharacterMovementComponent::GetCharacterOwner() const
{
	return Cast<ACharacter>(GetOwner());
}

void UCharacterMovementComponent::StopMovementImmediately()
{
	Velocity = FVector();
}

void UCharacterMovementComponent::TickComponent(float DeltaTime)
{
	ACharacter* Character = GetCharacterOwner();
	if (!Character || !(DeltaTime > 0.f))
	{
		return;
	}
	FVector Input = Character->ConsumeMovementInputVector();
	// A non-finite request never reaches the character; longer than 1 is clamped, so forward and
	// right together are no faster than either.
	if (Input.ContainsNaN())
	{
		Input = FVector();
	}
	Input.Z = 0.f;
	// A request too long to square (a huge stick or mapping scale) still gives its direction.
	if (const float Largest = std::max(std::abs(Input.X), std::abs(Input.Y)); Largest > 1.f)
	{
		Input = FVector(Input.X / Largest, Input.Y / Largest, 0.f);
	}
	Input = Input.GetClampedToMaxSize(1.f);

	// One attempt per press received; two presses in one step are one attempt, as the first
	// would leave the ground.
	if (std::exchange(Character->bJumpRequested, false) && !IsFalling())
	{
		Velocity.Z = JumpZVelocity;
		MovementMode = EMovementMode::MOVE_Falling;
	}

	if (IsFalling())
	{
		PhysFalling(*Character, Input, DeltaTime);
	}
	else
	{
		PhysWalking(*Character, Input, DeltaTime);
	}
	PhysicsRotation(*Character, Input * MaxAcceleration, DeltaTime);
}

void UCharacterMovementComponent::PhysWalking(ACharacter& Character, const FVector& InputVector, float DeltaTime)
{
	FVector Horizontal(Velocity.X, Velocity.Y, 0.f);
	if (!InputVector.IsNearlyZero())
	{
		// Accelerate along the input; friction turns what velocity points elsewhere toward it.
		const FVector Acceleration = InputVector * MaxAcceleration;
		const float Speed = Horizontal.Size();
		Horizontal = Horizontal - (Horizontal - InputVector.GetSafeNormal() * Speed) * std::min(1.f, DeltaTime * GroundFriction);
		Horizontal += Acceleration * DeltaTime;
		Horizontal = Horizontal.GetClampedToMaxSize(MaxWalkSpeed * InputVector.Size());
	}
	else
	{
		const float Speed = Horizontal.Size();
		const float NewSpeed = std::max(0.f, Speed - (BrakingDecelerationWalking + GroundFriction * Speed) * DeltaTime);
		Horizontal = Speed > 0.f ? Horizontal * (NewSpeed / Speed) : FVector();
	}
	Velocity = FVector(Horizontal.X, Horizontal.Y, 0.f);
	// Walking keeps the capsule standing on the ground.
	FVector Location = Character.GetActorLocation() + Velocity * DeltaTime;
	Location.Z = Character.GetCapsuleComponent() ? Character.GetCapsuleComponent()->CapsuleHalfHeight : Location.Z;
	Character.SetActorLocationAndRotation(Location, Character.GetActorRotation());
}

void UCharacterMovementComponent::PhysFalling(ACharacter& Character, const FVector& InputVector, float DeltaTime)
{
	const float GroundZ = Character.GetCapsuleComponent() ? Character.GetCapsuleComponent()->CapsuleHalfHeight : 0.f;
	FVector Horizontal(Velocity.X, Velocity.Y, 0.f);
	Horizontal += InputVector * (MaxAcceleration * AirControl * DeltaTime);
	Horizontal = Horizontal.GetClampedToMaxSize(std::max(MaxWalkSpeed, FVector(Velocity.X, Velocity.Y, 0.f).Size()));
	// Integrates gravity exactly over the step, so the peak does not depend on the frame rate.
	const float Gravity = GetGravityZ();
	const float StartVZ = Velocity.Z;
	FVector Location = Character.GetActorLocation();
	Location.X += Horizontal.X * DeltaTime;
	Location.Y += Horizontal.Y * DeltaTime;
	Location.Z += StartVZ * DeltaTime + 0.5f * Gravity * DeltaTime * DeltaTime;
	Velocity = FVector(Horizontal.X, Horizontal.Y, StartVZ + Gravity * DeltaTime);
	if (Location.Z <= GroundZ && Velocity.Z <= 0.f)
	{
		Location.Z = GroundZ;
		Velocity.Z = 0.f;
		MovementMode = EMovementMode::MOVE_Walking;
	}
	Character.SetActorLocationAndRotation(Location, Character.GetActorRotation());
}

void UCharacterMovementComponent::PhysicsRotation(ACharacter& Character, const FVector& Acceleration, float DeltaTime)
{
	if (!bOrientRotationToMovement || Acceleration.SizeSquared() < 1.e-4f)
	{
		return;
	}
	const FRotator Current = Character.GetActorRotation();
	const float DesiredYaw = FRotator::NormalizeAxis(static_cast<float>(std::atan2(Acceleration.Y, Acceleration.X) * 180.0 / 3.14159265358979323846));
	const float Delta = FRotator::NormalizeAxis(DesiredYaw - Current.Yaw);
	const float MaxStep = RotationRate.Yaw * DeltaTime;
	const float Step = std::clamp(Delta, -MaxStep, MaxStep);
	Character.SetActorLocationAndRotation(Character.GetActorLocation(), FRotator(Current.Pitch, FRotator::NormalizeAxis(Current.Yaw + Step), Current.Roll));
}
