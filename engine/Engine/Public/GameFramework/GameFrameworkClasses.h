// The classes that a game mode names by default and the engine's default pawn and player start.
// The stand-in gives them no behaviour beyond what their bases have.
#pragma once

#include "GameFramework/Info.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFrameworkClasses.generated.h"

UCLASS(NotPlaceable)
class APlayerState : public AInfo
{
	GENERATED_BODY()
public:
	using AInfo::AInfo;
};

UCLASS(NotPlaceable)
class AGameStateBase : public AInfo
{
	GENERATED_BODY()
public:
	using AInfo::AInfo;
};

UCLASS(NotPlaceable)
class AGameSession : public AInfo
{
	GENERATED_BODY()
public:
	using AInfo::AInfo;
};

UCLASS(NotPlaceable)
class AServerStatReplicator : public AInfo
{
	GENERATED_BODY()
public:
	using AInfo::AInfo;
};

UCLASS(NotPlaceable)
class AHUD : public AActor
{
	GENERATED_BODY()
public:
	using AActor::AActor;
};

UCLASS()
class ASpectatorPawn : public APawn
{
	GENERATED_BODY()
public:
	using APawn::APawn;
};

// The pawn a game mode spawns when it names no other.
UCLASS()
class ADefaultPawn : public APawn
{
	GENERATED_BODY()
public:
	using APawn::APawn;
};

// Where players start.
UCLASS()
class APlayerStart : public AActor
{
	GENERATED_BODY()
public:
	using AActor::AActor;
};
