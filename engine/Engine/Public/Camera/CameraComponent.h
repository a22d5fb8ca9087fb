// UCameraComponent: a view point. With bUsePawnControlRotation it takes the owning pawn's control
// rotation; otherwise it keeps the place and rotation that its parent gives it.
#pragma once

#include "Components/SceneComponent.h"
#include "CameraComponent.generated.h"

UCLASS()
class UCameraComponent : public USceneComponent
{
	GENERATED_BODY()
public:
	explicit UCameraComponent(const FObjectInitializer& ObjectInitializer);

	bool bUsePawnControlRotation = true;

	void TickComponent(float DeltaTime) override;
};
