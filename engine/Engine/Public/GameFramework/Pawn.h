// APawn: an actor that a controller possesses. Movement input accumulates over a frame until the
// movement component consumes it; view input goes to the controller. When a local player's
// controller restarts the pawn, the pawn makes its input component ("PawnInputComponent0") and
// has BindPlayerInput bind it; un-possession destroys that component.
#pragma once

#include "GameFramework/Actor.h"
#include "GameFramework/PlayerController.h"

#include <cmath>

#include "Pawn.generated.h"

class AController;
class UInputComponent;

UCLASS(Abstract)
class APawn : public AActor
{
	GENERATED_BODY()
public:
	explicit APawn(const FObjectInitializer& ObjectInitializer);

	AController* GetController() const { return Controller; }
	// The controller's rotation, or the pawn's own without one.
	FRotator GetControlRotation() const;

	// Adds WorldDirection * ScaleValue to this frame's movement input, unless the pawn ignores
	// move input and bForce is false.
	void AddMovementInput(FVector WorldDirection, float ScaleValue = 1.f, bool bForce = false);
	FVector GetPendingMovementInputVector() const { return ControlInputVector; }
	// Returns this frame's movement input and clears it.
	FVector ConsumeMovementInputVector();
	bool IsMoveInputIgnored() const;

	// View input for a local player controller, scaled by its input scales; zero and NaN ignored.
	// Inline (below), as the handlers of every frame call them.
	virtual void AddControllerYawInput(float Val);
	virtual void AddControllerPitchInput(float Val);

	// Called when Controller takes this pawn, and when it lets go.
	virtual void PossessedBy(AController* NewController);
	virtual void UnPossessed();
	// Runs on the client side of a restart: makes and binds the input component of a local player.
	virtual void PawnClientRestart();
	void Destroy() override;

	// By default the body turns with the controller on every axis.
	bool bUseControllerRotationPitch = true;
	bool bUseControllerRotationYaw = true;
	bool bUseControllerRotationRoll = true;
	// Copied into the input component of a Blueprint pawn.
	bool bBlockInput = false;

	AController* Controller = nullptr;

protected:
	// Binds the pawn's input on a component that the engine has just made.
	virtual void BindPlayerInput(UInputComponent* PlayerInputComponent) { (void)PlayerInputComponent; }
	virtual UInputComponent* CreatePlayerInputComponent();
	void DestroyPlayerInputComponent();

private:
	// The local player controller that view input goes to, or none.
	APlayerController* GetLocalPlayerController() const;
	// Neither zero nor NaN (every comparison with NaN is false).
	static bool IsUsableInput(float Val) { return std::fabs(Val) > 0.f; }

	FVector ControlInputVector;
};

inline APlayerController* APawn::GetLocalPlayerController() const
{
	APlayerController* PlayerController = Controller && Controller->IsPlayerController() ? static_cast<APlayerController*>(Controller) : nullptr;
	return PlayerController && PlayerController->IsLocalController() ? PlayerController : nullptr;
}

inline void APawn::AddControllerYawInput(float Val)
{
	if (IsUsableInput(Val))
	{
		if (APlayerController* PlayerController = GetLocalPlayerController())
		{
			PlayerController->AddYawInput(Val);
		}
	}
}

inline void APawn::AddControllerPitchInput(float Val)
{
	if (IsUsableInput(Val))
	{
		if (APlayerController* PlayerController = GetLocalPlayerController())
		{
			PlayerController->AddPitchInput(Val);
		}
	}
}
