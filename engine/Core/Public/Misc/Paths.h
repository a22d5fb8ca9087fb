// Where the engine's folders are.
#pragma once

#include "Containers/EngineString.h"
#include "CoreTypes.h"

struct FPaths
{
	// "../../../Engine/" from the executable's folder unless that place has no "Binaries" folder and
	// GForeignEngineDir has one; then GForeignEngineDir.
	static FString EngineDir();
	// The rule above for a given executable folder.
	static FString ChooseEngineDir(const FString& BaseDir, const TCHAR* ForeignEngineDir);
};
