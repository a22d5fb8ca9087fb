#pragma once

// Small classes that tests spawn, reflected like any other module's.
#include "GameFramework/AIController.h"
#include "TestActors.generated.h"

// A controller that counts how often its control rotation is asked for.
UCLASS()
class ACountingController : public AAIController
{
	GENERATED_BODY()
public:
	using AAIController::AAIController;

	FRotator GetControlRotation() const override
	{
		++ControlRotationCalls;
		return AAIController::GetControlRotation();
	}
	mutable int32 ControlRotationCalls = 0;
};
