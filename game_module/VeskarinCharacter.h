#pragma once

#include "CoreMinimal.h"
#include "Components/InputComponent.h"
#include "GameFramework/Character.h"
#include "VeskarinCharacter.generated.h"

class UCameraComponent;
class USpringArmComponent;

// The player character, seen from behind through a camera on a spring arm. Axis values move it
// relative to the view's heading and turn the view; actions jump and reset a head-mounted display.
UCLASS(config = Game)
class AVeskarinCharacter : public ACharacter
{
	GENERATED_BODY()

	// Holds the camera behind the character and swings it around as the player turns the view.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = Camera, meta = (AllowPrivateAccess = "true"))
	USpringArmComponent* CameraBoom;

	// The player's view, at the end of the boom.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = Camera, meta = (AllowPrivateAccess = "true"))
	UCameraComponent* FollowCamera;

public:
	AVeskarinCharacter();

	// Yaw input per second of frame time at full deflection of the turn-rate axis.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = Camera)
	float BaseTurnRate;

	// Pitch input per second of frame time at full deflection of the look-up-rate axis.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = Camera)
	float BaseLookUpRate;

	USpringArmComponent* GetCameraBoom() const { return CameraBoom; }
	UCameraComponent* GetFollowCamera() const { return FollowCamera; }

	// Movement along the view's forward or right heading, scaled by the axis value.
	void HandleMoveForward(float Value);
	void HandleMoveRight(float Value);
	// Turning and looking up at a rate: 1 is full deflection, scaled by the base rate and frame time.
	void HandleTurnRate(float Rate);
	void HandleLookUpRate(float Rate);
	// Resets the head-mounted display's orientation and position.
	void HandleResetVR();

	// A touch jumps while it lasts; the finger and the place don't matter.
	void HandleTouchPressed(ETouchIndex::Type FingerIndex, FVector Location);
	void HandleTouchReleased(ETouchIndex::Type FingerIndex, FVector Location);

protected:
	void BindPlayerInput(UInputComponent* PlayerInputComponent) override;
};
