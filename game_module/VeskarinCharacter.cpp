#include "VeskarinCharacter.h"

#include "Camera/CameraComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/InputComponent.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/Controller.h"
#include "GameFramework/SpringArmComponent.h"
#include "HeadMountedDisplayFunctionLibrary.h"

AVeskarinCharacter::AVeskarinCharacter() : ACharacter(FObjectInitializer::Get())
{
	UCapsuleComponent* Capsule = GetCapsuleComponent();
	Capsule->CapsuleRadius = 42.f;
	Capsule->CapsuleHalfHeight = 96.f;

	BaseTurnRate = 45.f;
	BaseLookUpRate = 45.f;

	// The body turns toward where it moves, not with the view.
	bUseControllerRotationPitch = false;
	bUseControllerRotationYaw = false;
	bUseControllerRotationRoll = false;

	UCharacterMovementComponent* Movement = GetCharacterMovement();
	Movement->bOrientRotationToMovement = true;
	Movement->RotationRate = FRotator(0.f, 540.f, 0.f);
	Movement->JumpZVelocity = 600.f;
	Movement->AirControl = 0.2f;

	CameraBoom = CreateDefaultSubobject<USpringArmComponent>(TEXT("CameraBoom"));
	CameraBoom->SetupAttachment(RootComponent);
	CameraBoom->TargetArmLength = 300.f;
	CameraBoom->bUsePawnControlRotation = true;

	FollowCamera = CreateDefaultSubobject<UCameraComponent>(TEXT("FollowCamera"));
	FollowCamera->SetupAttachment(CameraBoom, USpringArmComponent::SocketName);
	FollowCamera->bUsePawnControlRotation = false;
}

void AVeskarinCharacter::BindPlayerInput(UInputComponent* PlayerInputComponent)
{
	PlayerInputComponent->BindAction("Jump", IE_Pressed, this, &ACharacter::Jump);
	PlayerInputComponent->BindAction("Jump", IE_Released, this, &ACharacter::StopJumping);

	PlayerInputComponent->BindAxis("MoveForward", this, &AVeskarinCharacter::HandleMoveForward);
	PlayerInputComponent->BindAxis("MoveRight", this, &AVeskarinCharacter::HandleMoveRight);

	// "Turn" and "LookUp" come from devices that give an amount (a mouse); the rate axes from devices
	// that give a deflection (a stick).
	PlayerInputComponent->BindAxis("Turn", this, &APawn::AddControllerYawInput);
	PlayerInputComponent->BindAxis("TurnRate", this, &AVeskarinCharacter::HandleTurnRate);
	PlayerInputComponent->BindAxis("LookUp", this, &APawn::AddControllerPitchInput);
	PlayerInputComponent->BindAxis("LookUpRate", this, &AVeskarinCharacter::HandleLookUpRate);

	PlayerInputComponent->BindTouch(IE_Pressed, this, &AVeskarinCharacter::HandleTouchPressed);
	PlayerInputComponent->BindTouch(IE_Released, this, &AVeskarinCharacter::HandleTouchReleased);

	PlayerInputComponent->BindAction("ResetVR", IE_Pressed, this, &AVeskarinCharacter::HandleResetVR);
}

namespace
{
// Movement along one axis of the view's heading, scaled by Value. Neither less nor greater than
// zero (0, -0 and NaN, which is unordered) moves nothing, and asks the controller nothing.
void MoveAlongViewHeading(AVeskarinCharacter& Character, EAxis::Type Axis, float Value)
{
	AController* Controller = Character.Controller;
	if (Controller == nullptr || !(Value < 0.f || Value > 0.f))
	{
		return;
	}
	// Pitch and roll of the view never tilt the movement.
	const FRotator YawRotation(0.f, Controller->GetControlRotation().Yaw, 0.f);
	const FVector Direction = FRotationMatrix(YawRotation).GetUnitAxis(Axis);
	Character.AddMovementInput(Direction, Value);
}
}

void AVeskarinCharacter::HandleMoveForward(float Value)
{
	MoveAlongViewHeading(*this, EAxis::X, Value);
}

void AVeskarinCharacter::HandleMoveRight(float Value)
{
	MoveAlongViewHeading(*this, EAxis::Y, Value);
}

void AVeskarinCharacter::HandleTurnRate(float Rate)
{
	// Outside a world there is no frame time, and so no turning.
	if (const UWorld* World = GetWorld())
	{
		AddControllerYawInput(Rate * BaseTurnRate * World->GetDeltaSeconds());
	}
}

void AVeskarinCharacter::HandleLookUpRate(float Rate)
{
	if (const UWorld* World = GetWorld())
	{
		AddControllerPitchInput(Rate * BaseLookUpRate * World->GetDeltaSeconds());
	}
}

void AVeskarinCharacter::HandleResetVR()
{
	UHeadMountedDisplayFunctionLibrary::ResetOrientationAndPosition(0.f, EOrientPositionSelector::OrientationAndPosition);
}

void AVeskarinCharacter::HandleTouchPressed(ETouchIndex::Type FingerIndex, FVector Location)
{
	(void)FingerIndex;
	(void)Location;
	Jump();
}

void AVeskarinCharacter::HandleTouchReleased(ETouchIndex::Type FingerIndex, FVector Location)
{
	(void)FingerIndex;
	(void)Location;
	StopJumping();
}
