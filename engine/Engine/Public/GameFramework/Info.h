// AInfo: an actor that holds game state and has no place of its own.
#pragma once

#include "GameFramework/Actor.h"
#include "Info.generated.h"

UCLASS(Abstract, NotPlaceable)
class AInfo : public AActor
{
	GENERATED_BODY()
public:
	explicit AInfo(const FObjectInitializer& ObjectInitializer);
};
