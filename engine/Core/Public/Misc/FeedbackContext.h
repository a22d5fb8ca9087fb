// A feedback context gathers the errors of one engine task (such as building the
// default objects) for the user, and passes every line on to the log.
#pragma once

#include "Containers/EngineString.h"
#include "CoreTypes.h"
#include "Misc/OutputDevice.h"

#include <mutex>
#include <vector>

class FFeedbackContext : public FOutputDevice
{
public:
	// Keeps errors, then hands every line to the log; thread-safe.
	void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const TCHAR* Category) override;
	void Log(ELogVerbosity::Type Verbosity, const TCHAR* Message) { Serialize(Message, Verbosity, TEXT("")); }

	std::vector<FString> GetErrors() const;

private:
	mutable std::mutex Mutex;
	std::vector<FString> Errors;
};
