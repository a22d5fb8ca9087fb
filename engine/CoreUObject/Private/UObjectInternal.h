// The object system's own bookkeeping of class objects made before they are placed in a package.
#pragma once

#include "UObject/Class.h"

namespace UObjectInternal
{
// Remembers a new class object until the registration pass places it into its package.
void QueueClassRegistration(UClass* Class, const TCHAR* PackageName);
// Places Class into its package now if it is still waiting.
void EnsureClassRegistered(UClass* Class);
// Places every waiting class object into its package, in the order made.
void ProcessPendingClassRegistrations();
}
