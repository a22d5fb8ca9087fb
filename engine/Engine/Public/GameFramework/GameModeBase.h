// AGameModeBase: the rules of a game. It names the classes of what it makes for players, logs
// players in and starts each at a player start with a pawn of the default pawn class.
#pragma once

#include "GameFramework/Actor.h"
#include "GameFramework/Info.h"
#include "GameModeBase.generated.h"

class AController;
class APawn;
class APlayerController;
class AActor;

UCLASS(config = Game, NotPlaceable, Transient)
class AGameModeBase : public AInfo
{
	GENERATED_BODY()
public:
	explicit AGameModeBase(const FObjectInitializer& ObjectInitializer);

	// DefaultPawnClass when that is a pawn class, else none; the controller is not consulted.
	virtual UClass* GetDefaultPawnClassForController(AController* InController);

	// Makes the local player's controller.
	virtual APlayerController* Login();
	// Finds a player start, spawns the default pawn there, possesses it and restarts it.
	virtual void RestartPlayer(AController* NewPlayer);
	virtual AActor* FindPlayerStart(AController* Player);
	virtual APawn* SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot);

	UClass* DefaultPawnClass = nullptr;
	UClass* PlayerControllerClass = nullptr;
	UClass* PlayerStateClass = nullptr;
	UClass* GameStateClass = nullptr;
	UClass* HUDClass = nullptr;
	UClass* GameSessionClass = nullptr;
	UClass* SpectatorClass = nullptr;
	UClass* ReplaySpectatorPlayerControllerClass = nullptr;
	UClass* ServerStatReplicatorClass = nullptr;
};
