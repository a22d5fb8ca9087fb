/*
 * Passes each log message to the console and to the registered devices, on the thread that logs
 * it. The lock, the device list and the console switch live in one state shared by the whole
 * process, and GetGlobalLog() returns the one redirector in front of it.
 */
#include "Misc/OutputDeviceRedirector.h"

#include "Containers/EngineString.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

namespace
{
struct FLogState
{
	// Recursive, so the thread that holds it can enter again when a device logs or changes the
	// list of devices itself.
	std::recursive_mutex Mutex;
	std::vector<FOutputDevice*> Devices;
	bool bConsole = true;
};
FLogState& LogState()
{
	static FLogState State;
	return State;
}
}

// Only the pointer is stored, so a device must be removed before it is destroyed. A device added
// twice gets each message twice, and one removal drops both entries.
void FOutputDeviceRedirector::AddOutputDevice(FOutputDevice* Device)
{
	std::lock_guard Lock(LogState().Mutex);
	LogState().Devices.push_back(Device);
}

void FOutputDeviceRedirector::RemoveOutputDevice(FOutputDevice* Device)
{
	std::lock_guard Lock(LogState().Mutex);
	auto& Devices = LogState().Devices;
	Devices.erase(std::remove(Devices.begin(), Devices.end(), Device), Devices.end());
}

void FOutputDeviceRedirector::SetConsoleEnabled(bool bEnabled)
{
	std::lock_guard Lock(LogState().Mutex);
	LogState().bConsole = bEnabled;
}

void FOutputDeviceRedirector::Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const TCHAR* Category)
{
	std::lock_guard Lock(LogState().Mutex);
	// The console shows what a player would see; verbose lines reach the other devices only.
	if (LogState().bConsole && Verbosity <= ELogVerbosity::Log)
	{
		// A Warning "Low memory" from LogCore prints as "LogCore: Warning: Low memory"; at Log
		// level the level's name is left out.
		FString Line;
		if (Category && *Category)
		{
			Line += FString(Category) + TEXT(": ");
		}
		if (Verbosity != ELogVerbosity::Log)
		{
			Line += FString(ELogVerbosity::ToString(Verbosity)) + TEXT(": ");
		}
		Line += Message;
		// A message that ends its own line gets no second line break.
		if (!Line.IsEmpty() && Line[Line.Len() - 1] == '\n')
		{
			Line = Line.Left(Line.Len() - 1);
		}
		std::FILE* Stream = Verbosity <= ELogVerbosity::Warning ? stderr : stdout;
		std::fprintf(Stream, "%s\n", Line.ToUtf8().c_str());
		// Flushed at once, so the line is not lost in a buffer if the process aborts next.
		std::fflush(Stream);
	}
	for (FOutputDevice* Device : LogState().Devices)
	{
		Device->Serialize(Message, Verbosity, Category);
	}
}

FOutputDeviceRedirector* GetGlobalLog()
{
	static FOutputDeviceRedirector Log;
	return &Log;
}
