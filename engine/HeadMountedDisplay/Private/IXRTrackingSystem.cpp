/*
 * Keeps one process-wide pointer, which the setter replaces without deleting.
 */
#include "IXRTrackingSystem.h"

namespace
{
IXRTrackingSystem* GXRSystem = nullptr;
}

IXRTrackingSystem* GetXRTrackingSystem()
{
	return GXRSystem;
}

void SetXRTrackingSystem(IXRTrackingSystem* System)
{
	GXRSystem = System;
}
