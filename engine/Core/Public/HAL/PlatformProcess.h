// The running process: the executable's folder and the arguments it was given.
#pragma once

#include "Containers/EngineString.h"
#include "CoreTypes.h"

#include <vector>

struct FPlatformProcess
{
	// The folder of the running executable, ending in '/'.
	static FString BaseDir();
	// The process's arguments after the program's name: on Windows from the UTF-16 command line
	// (ArgV unused); elsewhere ArgV's bytes as file names (see FFileHelper::FromNativeName).
	static std::vector<FString> GetCommandLineArguments(int ArgC, char** ArgV);
	// ArgV's arguments after the program's name, each as file-name bytes.
	static std::vector<FString> ArgumentsFromBytes(int ArgC, char** ArgV);
};
