// AAIController: a controller driven by the game, never by a local player.
#pragma once

#include "GameFramework/Controller.h"
#include "AIController.generated.h"

UCLASS()
class AAIController : public AController
{
	GENERATED_BODY()
public:
	explicit AAIController(const FObjectInitializer& ObjectInitializer);
};
