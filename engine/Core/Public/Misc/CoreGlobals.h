// Values that the game's module defines and the engine reads at start-up, and the engine's use of
// them: the project's name, the engine directory and whether the executable serves one project.
#pragma once

#include "CoreTypes.h"
#include "Containers/EngineString.h"

// The project's name, NUL-terminated; at most 63 characters.
extern TCHAR GInternalProjectName[64];
// The engine directory relative to the executable's folder, used when the usual place has no binaries.
extern const TCHAR* GForeignEngineDir;
// False: the executable serves the project above and ignores a project named on the command line.
extern bool GIsGameAgnosticExe;

struct FApp
{
	static const TCHAR* GetProjectName() { return GInternalProjectName; }
	// Takes Name as the project's name when the executable is game-agnostic; returns whether it did.
	static bool SetProjectNameFromCommandLine(const FString& Name);
};

struct FPaths
{
	// "../../../Engine/" from the executable's folder unless that place has no "Binaries" folder and
	// GForeignEngineDir has one; then GForeignEngineDir.
	static FString EngineDir();
	// The rule above for a given executable folder.
	static FString ChooseEngineDir(const FString& BaseDir, const TCHAR* ForeignEngineDir);
};
