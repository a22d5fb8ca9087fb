// AGameSession: the game's session with its players. The stand-in gives it nothing beyond AInfo.
#pragma once

#include "GameFramework/Info.h"
#include "GameSession.generated.h"

UCLASS(NotPlaceable)
class AGameSession : public AInfo
{
	GENERATED_BODY()
public:
	using AInfo::AInfo;
};
