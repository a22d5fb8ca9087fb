// APlayerStart: where players start, at the centre of a standing character's capsule.
#pragma once

#include "GameFramework/Actor.h"
#include "PlayerStart.generated.h"

UCLASS()
class APlayerStart : public AActor
{
	GENERATED_BODY()
public:
	explicit APlayerStart(const FObjectInitializer& ObjectInitializer);
};
