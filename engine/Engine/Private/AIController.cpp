/*
 * Passes the object initializer straight on to AController and adds nothing.
 */
#include "GameFramework/AIController.h"

AAIController::AAIController(const FObjectInitializer& ObjectInitializer) : AController(ObjectInitializer)
{
}
