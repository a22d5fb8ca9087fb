#pragma once
#include "CoreMinimal.h"
#include "TestComponents.generated.h"

// Instanced by default, and so is everything derived from it.
UCLASS(DefaultToInstanced, Abstract)
class UTestComponent : public UObject
{
	GENERATED_BODY()
public:
	UPROPERTY(EditAnywhere)
	float Weight = 1.f;
};

UCLASS()
class UTestMeshComponent : public UTestComponent
{
	GENERATED_BODY()
};
