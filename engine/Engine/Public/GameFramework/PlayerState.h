// APlayerState: what the game keeps of one player. The stand-in gives it nothing beyond AInfo.
#pragma once

#include "GameFramework/Info.h"
#include "PlayerState.generated.h"

UCLASS(NotPlaceable)
class APlayerState : public AInfo
{
	GENERATED_BODY()
public:
	using AInfo::AInfo;
};
