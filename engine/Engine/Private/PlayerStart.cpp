/*
 * Gives the actor a scene component as root, so it has a transform.
 */
#include "GameFramework/PlayerStart.h"

APlayerStart::APlayerStart(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
}
