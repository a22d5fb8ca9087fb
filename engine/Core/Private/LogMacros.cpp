/*
 * Sends a log message to GLog under its category's name, handing Fatal ones to
 * FError::LowLevelFatal() first.
 */
#include "Logging/LogMacros.h"

#include "Misc/AssertionMacros.h"
#include "Misc/OutputDeviceRedirector.h"

void FMsg::LogText(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const FString& Message)
{
	if (Verbosity == ELogVerbosity::Fatal)
	{
		FError::LowLevelFatal(Message);
	}
	GLog->Serialize(*Message, Verbosity, Category.Name);
}
