/*
 * Maps a verbosity level to its printable name; a value that matches none of the cases gives
 * "NoLogging".
 */
#include "Logging/LogVerbosity.h"

const TCHAR* ELogVerbosity::ToString(Type Verbosity)
{
	switch (Verbosity)
	{
	case Fatal:
		return TEXT("Fatal");
	case Error:
		return TEXT("Error");
	case Warning:
		return TEXT("Warning");
	case Display:
		return TEXT("Display");
	case Log:
		return TEXT("Log");
	case Verbose:
		return TEXT("Verbose");
	case VeryVerbose:
		return TEXT("VeryVerbose");
	default:
		return TEXT("NoLogging");
	}
}
