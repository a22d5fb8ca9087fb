/*
 * Gives the default pawn a bare scene component as its root.
 */
#include "GameFramework/DefaultPawn.h"

ADefaultPawn::ADefaultPawn(const FObjectInitializer& ObjectInitializer) : APawn(ObjectInitializer)
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
}
