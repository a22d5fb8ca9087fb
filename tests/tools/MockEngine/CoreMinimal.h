/*
 * Polymorphic root of the mock class hierarchy, with Engine as the inherited config name.
 */
#pragma once

#include "UObject/ObjectMacros.h"

class UObject
{
public:
	virtual ~UObject() = default;
	static UClass* StaticClass();
	static const TCHAR* StaticConfigName() { return TEXT("Engine"); }
};
