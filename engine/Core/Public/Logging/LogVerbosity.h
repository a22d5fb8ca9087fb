// How much a log line matters, from fatal to very verbose.
#pragma once

#include "CoreTypes.h"

namespace ELogVerbosity
{
enum Type : uint8
{
	NoLogging = 0,
	Fatal,
	Error,
	Warning,
	Display,
	Log,
	Verbose,
	VeryVerbose,
};
// "Error", "Warning", ... for a verbosity.
const TCHAR* ToString(Type Verbosity);
}
