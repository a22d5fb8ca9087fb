// The running application: the project it serves.
#pragma once

#include "Containers/EngineString.h"
#include "CoreTypes.h"
#include "Misc/CoreGlobals.h"

struct FApp
{
	static const TCHAR* GetProjectName() { return GInternalProjectName; }
	// Takes Name as the project's name when the executable is game-agnostic; returns whether it did.
	static bool SetProjectNameFromCommandLine(const FString& Name);
};
