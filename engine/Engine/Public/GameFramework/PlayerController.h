// APlayerController: a player's controller. Each frame its input processing walks its input stack
// (pushed components above, the pawn's input component lowest) and then applies the frame's view
// input to the control rotation. A remote player's controller is not local and binds no input.
#pragma once

#include "GameFramework/Controller.h"

#include <cmath>

#include "PlayerController.generated.h"

class UInputComponent;
class UPlayerInput;

UCLASS()
class APlayerController : public AController
{
	GENERATED_BODY()
public:
	explicit APlayerController(const FObjectInitializer& ObjectInitializer);

	// Final, so that the view input of every frame asks it without a virtual call.
	bool IsLocalController() const final { return bIsLocalPlayerController; }
	// Set by whoever makes the controller: false for a remote player's.
	bool bIsLocalPlayerController = true;

	float InputYawScale = 2.5f;
	float InputPitchScale = -2.5f;
	// This frame's view input, applied to the control rotation by UpdateRotation.
	FRotator RotationInput;
	// Adds Val times the input scale to this frame's view input, unless look input is ignored or
	// the scaled value or the frame's sum is beyond the float range, which is dropped.
	// Inline, as the handlers of every frame call them.
	void AddYawInput(float Val)
	{
		if (!IsLookInputIgnored())
		{
			AddViewInput(RotationInput.Yaw, Val, InputYawScale);
		}
	}
	void AddPitchInput(float Val)
	{
		if (!IsLookInputIgnored())
		{
			AddViewInput(RotationInput.Pitch, Val, InputPitchScale);
		}
	}

	void SetIgnoreMoveInput(bool bNewMoveInput) { bIgnoreMoveInput = bNewMoveInput; }
	void SetIgnoreLookInput(bool bNewLookInput) { bIgnoreLookInput = bNewLookInput; }
	bool IsMoveInputIgnored() const { return bIgnoreMoveInput; }
	bool IsLookInputIgnored() const { return bIgnoreLookInput; }

	void Possess(APawn* InPawn) override;
	// Restarts NewPawn on this side: it becomes the controller's pawn and runs its client restart.
	virtual void ClientRestart(APawn* NewPawn);

	// Pauses or resumes the game of this controller's world.
	bool SetPause(bool bPause);
	bool IsPaused() const;

	UPlayerInput* PlayerInput = nullptr;
	// Components above the pawn's, last pushed first.
	void PushInputComponent(UInputComponent* Input);
	bool PopInputComponent(UInputComponent* Input);
	// Runs this frame's input: the player input over the input stack, then the view rotation.
	void PlayerTick(float DeltaTime);
	void UpdateRotation(float DeltaTime);

	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

private:
	// Adds Val * Scale to Sum when the result is a finite number; an overflow would turn the view NaN.
	static void AddViewInput(float& Sum, float Val, float Scale)
	{
		const float NewSum = Sum + Val * Scale;
		if (std::isfinite(NewSum))
		{
			Sum = NewSum;
		}
	}

	std::vector<UInputComponent*> CurrentInputStack;
	// The stack as processed this frame; kept to reuse its storage.
	std::vector<UInputComponent*> FrameInputStack;
	bool bIgnoreMoveInput = false;
	bool bIgnoreLookInput = false;
};
