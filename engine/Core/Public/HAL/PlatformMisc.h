// The platform layer: the build target's name, debugger output, the executable's folder and the
// engine-exit flag.
#pragma once

#include "CoreTypes.h"
#include "Containers/EngineString.h"

#include <vector>

struct FPlatformMisc
{
	// Copies Name over the target-name buffer (128 units, initially "UE4Game"); a longer name keeps
	// its first 127 units and the terminating zero.
	static void SetUBTTargetName(const TCHAR* Name);
	static const TCHAR* GetUBTTargetName();

	// Writes Message where a debugger shows it: OutputDebugStringW on Windows, the error stream
	// elsewhere. Every message is also kept, so the process can read back what it wrote.
	static void LowLevelOutputDebugString(const TCHAR* Message);
	static FString GetCapturedDebugOutput();
	static void ClearCapturedDebugOutput();
};

struct FPlatformProcess
{
	// The folder of the running executable, ending in '/'.
	static FString BaseDir();
	// The process's arguments after the program's name: on Windows from the UTF-16 command line
	// (ArgV unused); elsewhere ArgV's bytes as file names (see FFileHelper::FromNativeName).
	static std::vector<FString> GetCommandLineArguments(int ArgC, char** ArgV);
};

// Set once the engine has been asked to exit; never cleared.
bool IsEngineExitRequested();
void RequestEngineExit(const TCHAR* Reason);
