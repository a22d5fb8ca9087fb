/*
 * Registers Veskarin as the primary game module, using the default implementation.
 */
#include "Veskarin.h"
#include "Modules/ModuleManager.h"

IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, Veskarin, "Veskarin")
