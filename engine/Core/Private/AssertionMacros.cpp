#include "Misc/AssertionMacros.h"

#include "HAL/PlatformMisc.h"

#include <cstdio>
#include <cstdlib>

void FError::LowLevelFatal(const FString& Message)
{
	const FString Line = FString(TEXT("Fatal error: ")) + Message + TEXT("\n");
	FPlatformMisc::LowLevelOutputDebugString(*Line);
#if defined(_WIN32)
	// The debugger output does not reach the console on Windows.
	std::fputs(Line.ToUtf8().c_str(), stderr);
#endif
	std::fflush(stdout);
	std::fflush(stderr);
	std::abort();
}
