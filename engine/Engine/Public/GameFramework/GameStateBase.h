// AGameStateBase: the state of the game that every player sees. The stand-in gives it nothing
// beyond AInfo.
#pragma once

#include "GameFramework/Info.h"
#include "GameStateBase.generated.h"

UCLASS(NotPlaceable)
class AGameStateBase : public AInfo
{
	GENERATED_BODY()
public:
	using AInfo::AInfo;
};
