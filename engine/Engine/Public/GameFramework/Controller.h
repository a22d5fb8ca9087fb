// AController: what possesses a pawn and holds the rotation the pawn is controlled with.
#pragma once

#include "GameFramework/Actor.h"
#include "Controller.generated.h"

class APawn;

UCLASS(Abstract, NotPlaceable)
class AController : public AActor
{
	GENERATED_BODY()
public:
	explicit AController(const FObjectInitializer& ObjectInitializer);

	virtual FRotator GetControlRotation() const { return ControlRotation; }
	virtual void SetControlRotation(const FRotator& NewRotation) { ControlRotation = NewRotation; }
	APawn* GetPawn() const { return Pawn; }

	// Takes InPawn: un-possesses the current pawn and InPawn's controller first.
	virtual void Possess(APawn* InPawn);
	// Lets go of the pawn, which loses its controller.
	virtual void UnPossess();
	// True when this controller runs on this machine for a local player.
	virtual bool IsLocalController() const { return false; }
	// True for a player's controller (an APlayerController): a flag, so that the view input of
	// every frame finds the player's controller without a cast.
	bool IsPlayerController() const { return bIsPlayerController; }

	void Destroy() override;

protected:
	// Set by APlayerController's constructor only.
	bool bIsPlayerController = false;
	FRotator ControlRotation;
	APawn* Pawn = nullptr;
};
