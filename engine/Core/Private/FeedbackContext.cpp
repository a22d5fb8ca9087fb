/*
 * Collects the text of Error messages under a mutex, and forwards every message to GLog once that
 * mutex is released.
 */
#include "Misc/FeedbackContext.h"

#include "Misc/OutputDeviceRedirector.h"

void FFeedbackContext::Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const TCHAR* Category)
{
	{
		std::lock_guard Lock(Mutex);
		if (Verbosity == ELogVerbosity::Error)
		{
			Errors.emplace_back(Message);
		}
	}
	GLog->Serialize(Message, Verbosity, Category);
}

std::vector<FString> FFeedbackContext::GetErrors() const
{
	std::lock_guard Lock(Mutex);
	return Errors;
}
