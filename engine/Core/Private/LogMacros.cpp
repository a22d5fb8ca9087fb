#include "Logging/LogMacros.h"

#include "HAL/PlatformMisc.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

const TCHAR* ELogVerbosity::ToString(Type Verbosity)
{
	switch (Verbosity)
	{
	case Fatal: return TEXT("Fatal");
	case Error: return TEXT("Error");
	case Warning: return TEXT("Warning");
	case Display: return TEXT("Display");
	case Log: return TEXT("Log");
	case Verbose: return TEXT("Verbose");
	case VeryVerbose: return TEXT("VeryVerbose");
	default: return TEXT("NoLogging");
	}
}

namespace
{
struct FLogState
{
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

void FMsg::LogText(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const FString& Message)
{
	if (Verbosity == ELogVerbosity::Fatal)
	{
		FError::LowLevelFatal(Message);
	}
	GLog->Serialize(*Message, Verbosity, Category.Name);
}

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
