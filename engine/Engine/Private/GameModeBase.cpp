/*
 * Chooses the default gameplay classes and takes a player from login to a possessed pawn. Login
 * spawns the controller and gives it a PlayerInput if it has none. RestartPlayer then looks for a
 * start spot, spawns a pawn there and has the controller possess it.
 */
#include "GameFramework/GameModeBase.h"

#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/DefaultPawn.h"
#include "GameFramework/GameSession.h"
#include "GameFramework/GameStateBase.h"
#include "GameFramework/HUD.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "GameFramework/PlayerStart.h"
#include "GameFramework/PlayerState.h"
#include "GameFramework/ServerStatReplicator.h"
#include "GameFramework/SpectatorPawn.h"

DEFINE_LOG_CATEGORY_STATIC(LogGameMode, Log, All);

AGameModeBase::AGameModeBase(const FObjectInitializer& ObjectInitializer) : AInfo(ObjectInitializer)
{
	DefaultPawnClass = ADefaultPawn::StaticClass();
	PlayerControllerClass = APlayerController::StaticClass();
	PlayerStateClass = APlayerState::StaticClass();
	GameStateClass = AGameStateBase::StaticClass();
	HUDClass = AHUD::StaticClass();
	GameSessionClass = AGameSession::StaticClass();
	SpectatorClass = ASpectatorPawn::StaticClass();
	ReplaySpectatorPlayerControllerClass = APlayerController::StaticClass();
	ServerStatReplicatorClass = AServerStatReplicator::StaticClass();
}

UClass* AGameModeBase::GetDefaultPawnClassForController(AController* InController)
{
	(void)InController;
	// A class not derived from APawn counts as none, so SpawnDefaultPawnFor stops before spawning
	// an actor that its cast would turn into null.
	return DefaultPawnClass && DefaultPawnClass->IsChildOf(APawn::StaticClass()) ? DefaultPawnClass : nullptr;
}

APlayerController* AGameModeBase::Login()
{
	UWorld* World = GetWorld();
	UClass* ControllerClass = PlayerControllerClass ? PlayerControllerClass : APlayerController::StaticClass();
	APlayerController* PlayerController = World ? Cast<APlayerController>(World->SpawnActor(ControllerClass)) : nullptr;
	// PlayerTick skips input processing without this object; one the controller already made is
	// kept.
	if (PlayerController && !PlayerController->PlayerInput)
	{
		PlayerController->PlayerInput = NewObject<UPlayerInput>(PlayerController);
	}
	return PlayerController;
}

AActor* AGameModeBase::FindPlayerStart(AController* Player)
{
	(void)Player;
	if (UWorld* World = GetWorld())
	{
		// The first start in the world's actor order wins, whichever player asks.
		for (AActor* Actor : World->GetActors())
		{
			if (Actor->IsA<APlayerStart>())
			{
				return Actor;
			}
		}
	}
	return nullptr;
}

APawn* AGameModeBase::SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot)
{
	UClass* PawnClass = GetDefaultPawnClassForController(NewPlayer);
	UWorld* World = GetWorld();
	if (!PawnClass || !World)
	{
		return nullptr;
	}
	// Without a start spot the pawn appears at the origin with no rotation.
	const FVector Location = StartSpot ? StartSpot->GetActorLocation() : FVector();
	const FRotator Rotation = StartSpot ? StartSpot->GetActorRotation() : FRotator();
	// Only the yaw is taken over: a start at pitch 20, yaw 90 gives a pawn at pitch 0, yaw 90.
	return Cast<APawn>(World->SpawnActor(PawnClass, Location, FRotator(0.f, Rotation.Yaw, 0.f)));
}

void AGameModeBase::RestartPlayer(AController* NewPlayer)
{
	if (!NewPlayer)
	{
		return;
	}
	AActor* StartSpot = FindPlayerStart(NewPlayer);
	APawn* NewPawn = SpawnDefaultPawnFor(NewPlayer, StartSpot);
	if (!NewPawn)
	{
		ENGINE_LOG(LogGameMode, Warning, TEXT("RestartPlayer: no pawn could be spawned for %s"), *NewPlayer->GetName());
		// Leaving before Possess lets the controller keep the pawn it already has.
		return;
	}
	NewPlayer->Possess(NewPawn);
	ENGINE_LOG(LogGameMode, Log, TEXT("Started %s with %s (%s)"), *NewPlayer->GetName(), *NewPawn->GetName(), *NewPawn->GetClass()->GetPathName());
}
