// Values that the game's module defines and the engine reads at start-up: the project's name, the
// engine directory and whether the executable serves one project.
#pragma once

#include "CoreTypes.h"

// The project's name, NUL-terminated; at most 63 characters.
extern TCHAR GInternalProjectName[64];
// The engine directory relative to the executable's folder, used when the usual place has no binaries.
extern const TCHAR* GForeignEngineDir;
// False: the executable serves the project above and ignores a project named on the command line.
extern bool GIsGameAgnosticExe;
