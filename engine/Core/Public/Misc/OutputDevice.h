// Where log lines go.
#pragma once

#include "CoreTypes.h"
#include "Logging/LogVerbosity.h"

// Leaves each implementation to decide what becomes of a line given to Serialize.
class FOutputDevice
{
public:
	virtual ~FOutputDevice() = default;
	virtual void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const TCHAR* Category) = 0;
};
