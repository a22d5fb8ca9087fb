// A feedback context gathers the errors of one engine task (such as building the
// default objects) for the user, and passes every line on to the log.
#pragma once

#include "Logging/LogMacros.h"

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

// Message dialogs. The stand-in is headless: a dialog is written to the console and the log.
struct FMessageDialog
{
	static void Open(const FString& Message);
};

struct FAppState
{
	// Set by -unattended: nothing waits for a person, no dialog is shown.
	static bool IsUnattended();
	static void SetUnattended(bool bUnattended);
};
