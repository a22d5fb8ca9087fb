/*
 * Constructs AInfo as an AActor with nothing added.
 */
#include "GameFramework/Info.h"

AInfo::AInfo(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
}
