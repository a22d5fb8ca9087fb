/*
 * Pairs a controller with one pawn at a time, releasing both sides' earlier partners before
 * linking them.
 */
#include "GameFramework/Controller.h"

#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"

AController::AController(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
}

void AController::Possess(APawn* InPawn)
{
	if (Pawn)
	{
		UnPossess();
	}
	if (!InPawn)
	{
		return;
	}
	if (InPawn->Controller)
	{
		InPawn->Controller->UnPossess();
	}
	Pawn = InPawn;
	InPawn->PossessedBy(this);
}

void AController::UnPossess()
{
	if (APawn* OldPawn = Pawn)
	{
		// Cleared before the callback, so a nested UnPossess finds no pawn and does nothing.
		Pawn = nullptr;
		OldPawn->UnPossessed();
	}
}

void AController::Destroy()
{
	UnPossess();
	AActor::Destroy();
}
