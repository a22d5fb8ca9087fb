// ADefaultPawn: the pawn a game mode spawns when it names no other: a place in the world and
// nothing more.
#pragma once

#include "GameFramework/Pawn.h"
#include "DefaultPawn.generated.h"

UCLASS()
class ADefaultPawn : public APawn
{
	GENERATED_BODY()
public:
	explicit ADefaultPawn(const FObjectInitializer& ObjectInitializer);
};
