// The platform layer: the build target's name, debugger output and the engine-exit flag.
#pragma once

#include "Containers/EngineString.h"
#include "CoreTypes.h"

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

// Set once the engine has been asked to exit; never cleared.
bool IsEngineExitRequested();
void RequestEngineExit(const TCHAR* Reason);
