// The fatal-error path and the checks that take it.
#pragma once

#include "Containers/EngineString.h"

struct FError
{
	// Writes "Fatal error: <Message>" to the debugger output and the error stream, then stops the process.
	[[noreturn]] static void LowLevelFatal(const FString& Message);
};

// Stops the process through the fatal-error path when Condition is false.
// clang-format off
#define checkf(Condition, Format, ...) \
	do { if (!(Condition)) { FError::LowLevelFatal(FString::Printf(Format __VA_OPT__(, ) __VA_ARGS__)); } } while (0)
// clang-format on
#define check(Condition) checkf(Condition, TEXT("Assertion failed: %s"), TEXT(#Condition))
