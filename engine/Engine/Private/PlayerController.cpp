/*
 * Feeds a local player's input to PlayerInput each tick, then turns the view and the pawn by the
 * gathered RotationInput. Possessing a pawn leads on to ClientRestart, where the pawn sets up its
 * input component. Components pushed onto CurrentInputStack sit above the pawn's and get the input
 * before it.
 */
#include "GameFramework/PlayerController.h"

#include "Components/InputComponent.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerInput.h"
#include "UObject/GCObject.h"

#include <algorithm>
#include <cmath>

APlayerController::APlayerController(const FObjectInitializer& ObjectInitializer) : AController(ObjectInitializer)
{
	// APawn relies on this flag when it casts its controller to APlayerController without a check.
	bIsPlayerController = true;
}

void APlayerController::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	AActor::AddReferencedObjects(InThis, Collector);
	APlayerController* This = static_cast<APlayerController*>(InThis);
	Collector.AddReferencedObject(This->PlayerInput, This);
	for (UInputComponent*& Input : This->CurrentInputStack)
	{
		// Passed by reference so that the collector can null the entry; nulls are erased after the
		// loop, as erasing inside it would upset the iteration.
		Collector.AddReferencedObject(Input, This);
	}
	std::erase(This->CurrentInputStack, nullptr);
}

void APlayerController::Possess(APawn* InPawn)
{
	AController::Possess(InPawn);
	// The restart runs only if the possession took hold, and not when the call merely released a
	// pawn with null.
	if (InPawn && Pawn == InPawn)
	{
		ClientRestart(InPawn);
	}
}

void APlayerController::ClientRestart(APawn* NewPawn)
{
	Pawn = NewPawn;
	if (Pawn)
	{
		Pawn->Controller = this;
		Pawn->PawnClientRestart();
	}
}

bool APlayerController::SetPause(bool bPause)
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return false;
	}
	World->SetPaused(bPause);
	return true;
}

bool APlayerController::IsPaused() const
{
	const UWorld* World = GetWorld();
	return World && World->IsPaused();
}

void APlayerController::PushInputComponent(UInputComponent* Input)
{
	if (Input)
	{
		// Pushing a component again moves it to the top instead of listing it twice, which would
		// run its handlers twice.
		std::erase(CurrentInputStack, Input);
		CurrentInputStack.push_back(Input);
	}
}

bool APlayerController::PopInputComponent(UInputComponent* Input)
{
	// Finds the component at any depth, not just on top.
	const auto Found = std::find(CurrentInputStack.begin(), CurrentInputStack.end(), Input);
	if (Found == CurrentInputStack.end())
	{
		return false;
	}
	CurrentInputStack.erase(Found);
	return true;
}

void APlayerController::PlayerTick(float DeltaTime)
{
	if (PlayerInput && IsLocalController())
	{
		// The stack as processed: the pawn's input component lowest, then what was pushed.
		FrameInputStack.clear();
		if (Pawn && Pawn->InputComponent)
		{
			FrameInputStack.push_back(Pawn->InputComponent);
		}
		FrameInputStack.insert(FrameInputStack.end(), CurrentInputStack.begin(), CurrentInputStack.end());
		// The stack is walked from its end, so the component pushed last can consume input before
		// the pawn sees it.
		PlayerInput->ProcessInputStack(FrameInputStack, DeltaTime, IsPaused());
	}
	// Runs after the handlers, so rotation they add takes effect in the same tick.
	UpdateRotation(DeltaTime);
}

void APlayerController::UpdateRotation(float DeltaTime)
{
	(void)DeltaTime;
	FRotator View = GetControlRotation();
	// A pitch of 350 means 10 down. Normalising it to -10 before the clamp keeps it, where the
	// clamp alone would give 89.9.
	View = View + RotationInput;
	// Looking up and down stops short of straight up and down.
	View.Pitch = std::clamp(FRotator::NormalizeAxis(View.Pitch), -89.9f, 89.9f);
	// Yaw wraps instead of stopping: 350 plus 20 becomes 10.
	View.Yaw = FRotator::ClampAxis(View.Yaw);
	View.Roll = FRotator::NormalizeAxis(View.Roll);
	SetControlRotation(View);
	// Used up here; otherwise the view would keep turning on later ticks.
	RotationInput = FRotator();
	if (Pawn)
	{
		// A pawn that follows its controller's rotation turns with it.
		const FRotator Body = Pawn->GetActorRotation();
		// Each axis is chosen separately, so with only yaw followed the body turns but does not
		// tilt with the view.
		const FRotator Followed(Pawn->bUseControllerRotationPitch ? View.Pitch : Body.Pitch, Pawn->bUseControllerRotationYaw ? View.Yaw : Body.Yaw,
			Pawn->bUseControllerRotationRoll ? View.Roll : Body.Roll);
		if (!(Followed == Body))
		{
			Pawn->SetActorLocationAndRotation(Pawn->GetActorLocation(), Followed);
		}
	}
}
