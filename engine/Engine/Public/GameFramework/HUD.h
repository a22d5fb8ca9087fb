// AHUD: what is drawn over a player's view. The stand-in draws nothing.
#pragma once

#include "GameFramework/Actor.h"
#include "HUD.generated.h"

UCLASS(NotPlaceable)
class AHUD : public AActor
{
	GENERATED_BODY()
public:
	using AActor::AActor;
};
