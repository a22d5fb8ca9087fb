#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"
#include "VeskarinGameMode.generated.h"

// The game's rules: the engine's, with the packaged content's player character as the default pawn.
UCLASS(minimalapi)
class AVeskarinGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	AVeskarinGameMode();
};
