/*
 * Ties a pawn to its controller, gathers movement requests and builds the pawn's input component.
 * Possession sets the link and aligns the control rotation; PawnClientRestart then binds native
 * input followed by a content class's own. Losing the controller undoes the link, the input
 * component and any pending movement.
 */
#include "GameFramework/Pawn.h"

#include "Components/InputComponent.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "GameFramework/Controller.h"
#include "GameFramework/PlayerController.h"

#include <cmath>

APawn::APawn(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
}

FRotator APawn::GetControlRotation() const
{
	return Controller ? Controller->GetControlRotation() : GetActorRotation();
}

bool APawn::IsMoveInputIgnored() const
{
	// The flag must be tested first, as static_cast does not check the type.
	return Controller && Controller->IsPlayerController() && static_cast<const APlayerController*>(Controller)->IsMoveInputIgnored();
}

void APawn::AddMovementInput(FVector WorldDirection, float ScaleValue, bool bForce)
{
	if (bForce || !IsMoveInputIgnored())
	{
		// Requests add up until consumed, so one forward and one right become a single diagonal
		// vector.
		ControlInputVector += WorldDirection * ScaleValue;
	}
}

FVector APawn::ConsumeMovementInputVector()
{
	const FVector Consumed = ControlInputVector;
	// Emptied on reading, so a request moves the pawn for one step only.
	ControlInputVector = FVector();
	return Consumed;
}

void APawn::PossessedBy(AController* NewController)
{
	Controller = NewController;
	if (Controller)
	{
		// Without this, a pawn that follows its controller would snap to the controller's old
		// rotation.
		Controller->SetControlRotation(GetActorRotation());
	}
}

void APawn::UnPossessed()
{
	DestroyPlayerInputComponent();
	Controller = nullptr;
	ControlInputVector = FVector();
}

UInputComponent* APawn::CreatePlayerInputComponent()
{
	return NewObject<UInputComponent>(this, UInputComponent::StaticClass(), FName(TEXT("PawnInputComponent0")));
}

void APawn::DestroyPlayerInputComponent()
{
	if (InputComponent)
	{
		InputComponent->DestroyComponent();
		InputComponent = nullptr;
	}
}

void APawn::PawnClientRestart()
{
	APlayerController* PlayerController = GetLocalPlayerController();
	// An existing input component means the bindings are in place, so a repeated restart does not
	// bind them twice.
	if (!PlayerController || InputComponent)
	{
		return;
	}
	InputComponent = CreatePlayerInputComponent();
	if (!InputComponent)
	{
		return;
	}
	BindPlayerInput(InputComponent);
	InputComponent->RegisterComponent();
	if (GetClass()->IsA<UBlueprintGeneratedClass>())
	{
		InputComponent->bBlockInput = bBlockInput;
		UBlueprintGeneratedClass::BindInputDelegates(GetClass(), InputComponent, this);
	}
}

void APawn::Destroy()
{
	if (Controller)
	{
		// Calls back into UnPossessed, which removes the input component and clears Controller
		// before the actor goes.
		Controller->UnPossess();
	}
	AActor::Destroy();
}
