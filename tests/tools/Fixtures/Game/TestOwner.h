#pragma once
#include "TestComponents.h"
#include "UObject/Object.h"
#include "TestOwner.generated.h"

UCLASS(config = Game)
class UTestOwner : public UObject
{
	GENERATED_BODY()

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UTestMeshComponent* Mesh = nullptr;

	UPROPERTY(EditDefaultsOnly, Config)
	float Speed{600.f};

	UPROPERTY(Transient)
	class UTestOwner* Next = nullptr;

public:
	float GetSpeed() const { return Speed; }
	UTestMeshComponent* GetMesh() const { return Mesh; }
	UTestOwner* GetNext() const { return Next; }
};

// Adds nothing of its own and names no config, so it keeps its base's.
UCLASS()
class UTestPlainOwner : public UTestOwner
{
	GENERATED_BODY()
};
