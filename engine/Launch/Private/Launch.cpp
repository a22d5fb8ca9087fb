#include "LaunchEngineLoop.h"

#include "HAL/PlatformMisc.h"

int main(int ArgC, char** ArgV)
{
	return GuardedMain(FPlatformProcess::GetCommandLineArguments(ArgC, ArgV));
}
