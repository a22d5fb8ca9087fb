// Starts the object system as the executable does and prints how long that took, in nanoseconds,
// as its only output. The start-up benchmark runs it as a child process: start-up happens once
// per process.
#include "Misc/OutputDeviceRedirector.h"
#include "UObject/CompiledInDefer.h"
#include "UObject/UObjectGlobals.h"

#include <chrono>
#include <cstdio>

int main()
{
	GLog->SetConsoleEnabled(false);
	const auto Start = std::chrono::steady_clock::now();
	ProcessNewlyLoadedUObjects();
	const auto Elapsed = std::chrono::steady_clock::now() - Start;
	std::printf("%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(Elapsed).count()));
	return 0;
}
