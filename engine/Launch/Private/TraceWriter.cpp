/*
 * Prints the state of play as text lines and a closing summary. BeginPlay fixes the pawn and its
 * starting place, FrameEnded updates the running figures every frame whether or not it prints, and
 * EndPlay reports them. The summary stays with that first pawn, while a frame line shows whichever
 * pawn the player has at the time.
 */
#include "TraceWriter.h"

#include "Camera/CameraComponent.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"

#include <algorithm>
#include <cstdio>

namespace
{
FString VectorText(const FVector& V)
{
	return FString::Printf(TEXT("(%.2f, %.2f, %.2f)"), V.X, V.Y, V.Z);
}

FString RotatorText(const FRotator& R)
{
	return FString::Printf(TEXT("(%.2f, %.2f, %.2f)"), R.Pitch, R.Yaw, R.Roll);
}

void Print(const FString& Line)
{
	std::printf("%s\n", Line.ToUtf8().c_str());
}
}

FTraceWriter::FTraceWriter(const UWorld& InWorld, const APlayerController& InPlayer, int32 InTraceEvery)
	: World(InWorld), Player(InPlayer), TraceEvery(InTraceEvery)
{
}

// Must come before FrameEnded, which measures height and distance against the values set here.
void FTraceWriter::BeginPlay()
{
	Pawn = Player.GetPawn();
	Start = Pawn ? Pawn->GetActorLocation() : FVector();
	Highest = Start.Z;
	WriteFrame(0, 0.0, TEXT("start"));
}

void FTraceWriter::FrameEnded(int64 Frame, double Time, const FString& Events, bool bLastFrame)
{
	if (Pawn)
	{
		const FVector Now = Pawn->GetActorLocation();
		Highest = std::max(Highest, Now.Z);
		// The straight horizontal distance from the start, not the path walked: 300 along X and
		// 400 along Y give 500, and returning gives 0.
		Travelled = FVector(Now.X - Start.X, Now.Y - Start.Y, 0.f).Size();
		const ACharacter* Character = Cast<ACharacter>(Pawn);
		const bool bFalling = Character && Character->GetCharacterMovement()->IsFalling();
		// Counts changes from not falling to falling, so one fall spanning many frames adds 1.
		Jumps += bFalling && !bWasFalling ? 1 : 0;
		bWasFalling = bFalling;
	}
	// The test for a positive TraceEvery comes first, as a remainder by 0 is undefined. With 30,
	// frames 30, 60 and so on print.
	if (!Events.IsEmpty() || (TraceEvery > 0 && Frame % TraceEvery == 0) || bLastFrame)
	{
		WriteFrame(Frame, Time, Events);
	}
}

void FTraceWriter::EndPlay(int64 Frames, double Time) const
{
	FString Summary = FString::Printf(TEXT("Summary: %lld frames, %.4f s; pawn %s"), Frames, Time, Pawn ? *Pawn->GetClass()->GetName() : TEXT("none"));
	if (Pawn)
	{
		Summary += TEXT("; position ") + VectorText(Pawn->GetActorLocation());
		Summary += FString::Printf(TEXT("; %.2f units from the start; body yaw %.2f; view "), Travelled, Pawn->GetActorRotation().Yaw);
		Summary += RotatorText(Player.GetControlRotation());
		Summary += FString::Printf(TEXT("; highest %.2f above the start; %d jumps"), Highest - Start.Z, Jumps);
		if (const UCameraComponent* Camera = Pawn->FindComponentByClass<UCameraComponent>())
		{
			Summary += FString::Printf(TEXT("; camera %.2f from the character"), (Camera->GetComponentLocation() - Pawn->GetActorLocation()).Size());
		}
	}
	Print(Summary);
}

void FTraceWriter::WriteFrame(int64 Frame, double Time, const FString& Events) const
{
	// The player's pawn, or while the player has none, the first pawn in the world.
	const APawn* Shown = Player.GetPawn();
	if (!Shown)
	{
		for (AActor* Actor : World.GetActors())
		{
			// Assigning inside the test leaves Shown null when no actor is a pawn; the line then
			// has only the frame, the time and the events.
			if ((Shown = Cast<APawn>(Actor)) != nullptr)
			{
				break;
			}
		}
	}
	FString Line = FString::Printf(TEXT("frame %5lld  t=%.4f"), Frame, Time);
	if (Shown)
	{
		const ACharacter* Character = Cast<ACharacter>(Shown);
		const UCharacterMovementComponent* Movement = Character ? Character->GetCharacterMovement() : nullptr;
		const UCameraComponent* Camera = Shown->FindComponentByClass<UCameraComponent>();
		Line += TEXT("  pos=") + VectorText(Shown->GetActorLocation());
		Line += TEXT("  vel=") + VectorText(Movement ? Movement->Velocity : FVector());
		Line += FString::Printf(TEXT("  yaw=%.2f"), Shown->GetActorRotation().Yaw);
		Line += TEXT("  view=") + RotatorText(Player.GetControlRotation());
		// A pawn without a camera shows its own location here.
		Line += TEXT("  camera=") + VectorText(Camera ? Camera->GetComponentLocation() : Shown->GetActorLocation());
		Line += Movement && Movement->IsFalling() ? TEXT("  falling") : TEXT("  walking");
	}
	if (!Events.IsEmpty())
	{
		Line += TEXT("  | ") + Events;
	}
	Print(Line);
}
