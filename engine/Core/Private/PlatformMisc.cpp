/*
 * Holds platform state shared by the whole process: the target name, a copy of the debug output
 * and the exit flag. Debug text is captured and shown under one mutex, so both keep the same
 * order, while the atomic flag can be set and polled from different threads.
 */
#include "HAL/PlatformMisc.h"

#include "Logging/LogMacros.h"
#include "Misc/StartupRecord.h"

#include "Windows/WindowsApi.h"
#include <atomic>
#include <cstdio>
#include <mutex>

DEFINE_LOG_CATEGORY_STATIC(LogCore, Log, All);

namespace
{
constexpr int32 TargetNameCapacity = 128;
TCHAR GTargetName[TargetNameCapacity] = TEXT("UE4Game");

std::mutex& DebugOutputMutex()
{
	static std::mutex Mutex;
	return Mutex;
}
FString& DebugOutput()
{
	static FString Captured;
	return Captured;
}
std::atomic<bool> GEngineExitRequested{false};
}

void FPlatformMisc::SetUBTTargetName(const TCHAR* Name)
{
	int32 I = 0;
	// Copies at most 127 units, which leaves room for the terminator; a null Name gives an empty
	// one.
	for (; Name && Name[I] && I < TargetNameCapacity - 1; ++I)
	{
		GTargetName[I] = Name[I];
	}
	GTargetName[I] = 0;
	FStartupRecord::Add(EStartupEvent::TargetNameSet, GTargetName);
}

// Points at the live buffer, so a later SetUBTTargetName() changes the text seen through it.
const TCHAR* FPlatformMisc::GetUBTTargetName()
{
	return GTargetName;
}

void FPlatformMisc::LowLevelOutputDebugString(const TCHAR* Message)
{
	std::lock_guard Lock(DebugOutputMutex());
	DebugOutput() += Message;
#if defined(_WIN32)
	OutputDebugStringW(Message);
#else
	std::fputs(FString(Message).ToUtf8().c_str(), stderr);
	std::fflush(stderr);
#endif
}

FString FPlatformMisc::GetCapturedDebugOutput()
{
	std::lock_guard Lock(DebugOutputMutex());
	return DebugOutput();
}

void FPlatformMisc::ClearCapturedDebugOutput()
{
	std::lock_guard Lock(DebugOutputMutex());
	DebugOutput().Empty();
}

bool IsEngineExitRequested()
{
	return GEngineExitRequested.load();
}

void RequestEngineExit(const TCHAR* Reason)
{
	ENGINE_LOG(LogCore, Log, TEXT("Engine exit requested (reason: %s)"), Reason);
	// Nothing is stopped here: the code that polls IsEngineExitRequested() has to act on the flag.
	GEngineExitRequested = true;
}
