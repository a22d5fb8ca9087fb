#pragma once

// Small classes that tests spawn, reflected like any other module's.
#include "GameFramework/AIController.h"
#include "GameFramework/Character.h"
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

// A character that declares nothing of its own, so it shows what the character base hands down.
UCLASS()
class APlainCharacter : public ACharacter
{
	GENERATED_BODY()
public:
	using ACharacter::ACharacter;
};

// An object whose constructor runs what a test gives it, so that code meant for constructors runs
// inside one.
UCLASS()
class UConstructorProbe : public UObject
{
	GENERATED_BODY()
public:
	explicit UConstructorProbe(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
	{
		if (Action)
		{
			Action();
		}
	}
	static inline void (*Action)() = nullptr;
};
