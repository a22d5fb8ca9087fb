/*
 * Reads the frame time of an object's world, giving 0 without an object or world.
 */
#include "Kismet/GameplayStatics.h"

#include "Engine/World.h"

float UGameplayStatics::GetWorldDeltaSeconds(const UObject* WorldContextObject)
{
	const UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
	return World ? World->GetDeltaSeconds() : 0.f;
}
