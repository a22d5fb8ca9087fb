/*
 * Converts the command line outside GuardedMain's own out-of-memory handling, so main catches that
 * failure and returns 3 itself.
 */
#include "LaunchEngineLoop.h"

#include "HAL/PlatformProcess.h"

#include <cstdio>
#include <new>

int main(int ArgC, char** ArgV)
{
	std::vector<FString> Args;
	try
	{
		Args = FPlatformProcess::GetCommandLineArguments(ArgC, ArgV);
	}
	catch (const std::bad_alloc&)
	{
		std::fprintf(stderr, "Out of memory while reading the command line\n");
		return 3;
	}
	return GuardedMain(Args);
}
