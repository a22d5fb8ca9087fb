// The index of objects by outer and name, through which objects are found by name; thread-safe.
#pragma once

#include "UObject/Object.h"

namespace UObjectInternal
{
// Enters Object under its outer and name; an object is entered once, while it lives.
void HashObject(UObject* Object);
// Takes Object out of the index; leaves other objects of the same outer and name in it.
void UnhashObject(UObject* Object);
// The object named Name directly in Outer (none: among packages) that is a Class, if any.
UObject* FindInOuter(UClass* Class, const UObject* Outer, FName Name);
}
