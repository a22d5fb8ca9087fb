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

// The pawn a game mode spawns when it names no other: a place in the world and nothing more.
UCLASS()
class ADefaultPawn : public APawn
{
	GENERATED_BODY()
public:
	explicit ADefaultPawn(const FObjectInitializer& ObjectInitializer);
};

// Where players start: the centre of a standing character's capsule.
UCLASS()
class APlayerStart : public AActor
{
	GENERATED_BODY()
public:
	explicit APlayerStart(const FObjectInitializer& ObjectInitializer);
};
