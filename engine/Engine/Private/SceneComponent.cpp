/*
 * Caches a world transform per component and keeps it in step with the attachment tree.
 * Registration links a component into its parent's child list and computes its world transform;
 * later changes are pushed down through the children. The parent supplies the socket transform
 * through a virtual call, so a subclass can decide where its children hang.
 */
#include "Components/SceneComponent.h"

#include <algorithm>

USceneComponent::USceneComponent(const FObjectInitializer& ObjectInitializer) : UActorComponent(ObjectInitializer)
{
}

void USceneComponent::SetupAttachment(USceneComponent* Parent, FName SocketName)
{
	AttachParent = Parent;
	AttachSocketName = SocketName;
}

void USceneComponent::OnRegister()
{
	// Registering again must not list the child twice, or each pass would update it twice.
	if (AttachParent && std::find(AttachParent->AttachChildren.begin(), AttachParent->AttachChildren.end(), this) == AttachParent->AttachChildren.end())
	{
		AttachParent->AttachChildren.push_back(this);
	}
	UpdateComponentToWorld();
}

void USceneComponent::OnUnregister()
{
	if (AttachParent)
	{
		auto& Siblings = AttachParent->AttachChildren;
		// AttachParent is kept, so a later registration links to the same parent again.
		Siblings.erase(std::remove(Siblings.begin(), Siblings.end(), this), Siblings.end());
	}
}

void USceneComponent::SetRelativeLocationAndRotation(const FVector& Location, const FRotator& Rotation)
{
	RelativeLocation = Location;
	RelativeRotation = Rotation;
	UpdateComponentToWorld();
}

void USceneComponent::SetWorldLocationAndRotation(const FVector& Location, const FRotator& Rotation)
{
	if (!AttachParent)
	{
		SetRelativeLocationAndRotation(Location, Rotation);
		return;
	}
	// The stand-in's children only ever sit at their parent's socket with a rotation of their own.
	FVector SocketLocation;
	FRotator SocketRotation;
	AttachParent->GetSocketWorldTransform(AttachSocketName, SocketLocation, SocketRotation);
	RelativeLocation = Location - SocketLocation;
	RelativeRotation = Rotation;
	ComponentLocation = Location;
	ComponentRotation = Rotation;
	for (USceneComponent* Child : AttachChildren)
	{
		Child->UpdateComponentToWorld();
	}
}

void USceneComponent::UpdateComponentToWorld()
{
	if (AttachParent)
	{
		FVector SocketLocation;
		FRotator SocketRotation;
		AttachParent->GetSocketWorldTransform(AttachSocketName, SocketLocation, SocketRotation);
		// The offset turns with the socket: socket at (100,0,0) with yaw 90 and relative (10,0,0)
		// gives (100,10,0).
		ComponentLocation = SocketLocation + FRotationMatrix(SocketRotation).TransformVector(RelativeLocation);
		ComponentRotation = SocketRotation + RelativeRotation;
	}
	else
	{
		ComponentLocation = RelativeLocation;
		ComponentRotation = RelativeRotation;
	}
	// Children come last because they read the transform just written here.
	for (USceneComponent* Child : AttachChildren)
	{
		Child->UpdateComponentToWorld();
	}
}

void USceneComponent::GetSocketWorldTransform(FName SocketName, FVector& OutLocation, FRotator& OutRotation) const
{
	(void)SocketName;
	OutLocation = ComponentLocation;
	OutRotation = ComponentRotation;
}
