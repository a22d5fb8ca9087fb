// USceneComponent: a component with a place in the world. Its transform is relative to its attach
// parent (at the parent's socket, when one is named); the set-up attachment is only recorded in
// the constructor and made when the component registers.
#pragma once

#include "Components/ActorComponent.h"
#include "SceneComponent.generated.h"

UCLASS()
class USceneComponent : public UActorComponent
{
	GENERATED_BODY()
public:
	explicit USceneComponent(const FObjectInitializer& ObjectInitializer);

	// Records Parent and SocketName for the attachment made at registration.
	void SetupAttachment(USceneComponent* Parent, FName SocketName = NAME_None);
	USceneComponent* GetAttachParent() const { return AttachParent; }
	FName GetAttachSocketName() const { return AttachSocketName; }
	const std::vector<USceneComponent*>& GetAttachChildren() const { return AttachChildren; }

	FVector GetComponentLocation() const { return ComponentLocation; }
	FRotator GetComponentRotation() const { return ComponentRotation; }
	// Sets the transform relative to the parent's socket and updates this and every child's world transform.
	void SetRelativeLocationAndRotation(const FVector& Location, const FRotator& Rotation);
	void SetWorldLocationAndRotation(const FVector& Location, const FRotator& Rotation);
	// Recomputes the world transform from the parent's socket and the relative one, then the children's.
	void UpdateComponentToWorld();

	// The world transform of a named socket; the component's own for a name it does not have.
	virtual void GetSocketWorldTransform(FName SocketName, FVector& OutLocation, FRotator& OutRotation) const;

	FVector RelativeLocation;
	FRotator RelativeRotation;

protected:
	void OnRegister() override;
	void OnUnregister() override;

private:
	USceneComponent* AttachParent = nullptr;
	FName AttachSocketName;
	std::vector<USceneComponent*> AttachChildren;
	FVector ComponentLocation;
	FRotator ComponentRotation;
};
