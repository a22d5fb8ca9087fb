// The device that hands log lines on to others, and GLog, the engine's log that is one.
#pragma once

#include "CoreTypes.h"
#include "Misc/OutputDevice.h"

// Hands every line to the console and to the devices added to it; thread-safe.
class FOutputDeviceRedirector : public FOutputDevice
{
public:
	void AddOutputDevice(FOutputDevice* Device);
	void RemoveOutputDevice(FOutputDevice* Device);
	void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const TCHAR* Category) override;
	// Mutes the console device (the -quiet option); other devices still get every line.
	void SetConsoleEnabled(bool bEnabled);
};

// The engine's log.
FOutputDeviceRedirector* GetGlobalLog();
#define GLog GetGlobalLog()
