/*
 * Assembles a character from a capsule root, an attached mesh and a movement component, and
 * records jump presses for the movement tick to act on.
 */
#include "GameFramework/Character.h"

#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/CharacterMovementComponent.h"

const FName ACharacter::CapsuleComponentName(TEXT("CollisionCylinder"));
const FName ACharacter::CharacterMovementComponentName(TEXT("CharMoveComp"));
const FName ACharacter::MeshComponentName(TEXT("CharacterMesh0"));

ACharacter::ACharacter(const FObjectInitializer& ObjectInitializer) : APawn(ObjectInitializer)
{
	CapsuleComponent = CreateDefaultSubobject<UCapsuleComponent>(CapsuleComponentName);
	CapsuleComponent->CapsuleRadius = 34.f;
	// Walking sets the actor's Z to this half height, so the capsule's foot rests at Z 0.
	CapsuleComponent->CapsuleHalfHeight = 88.f;
	RootComponent = CapsuleComponent;
	CharacterMovement = CreateDefaultSubobject<UCharacterMovementComponent>(CharacterMovementComponentName);
	Mesh = CreateDefaultSubobject<USkeletalMeshComponent>(MeshComponentName);
	Mesh->SetupAttachment(CapsuleComponent);
	bUseControllerRotationYaw = true;
}

void ACharacter::Jump()
{
	bPressedJump = true;
	// Kept apart from bPressedJump: StopJumping leaves it set, so a press released before the next
	// movement tick still jumps.
	bJumpRequested = true;
}

void ACharacter::StopJumping()
{
	bPressedJump = false;
}

void ACharacter::PawnClientRestart()
{
	if (CharacterMovement)
	{
		CharacterMovement->StopMovementImmediately();
		CharacterMovement->ResetPredictionData_Client();
	}
	APawn::PawnClientRestart();
}
