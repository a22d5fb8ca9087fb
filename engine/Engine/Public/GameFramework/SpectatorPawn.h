// ASpectatorPawn: the pawn of a player who watches. The stand-in gives it nothing beyond APawn.
#pragma once

#include "GameFramework/Pawn.h"
#include "SpectatorPawn.generated.h"

UCLASS()
class ASpectatorPawn : public APawn
{
	GENERATED_BODY()
public:
	using APawn::APawn;
};
