// Message dialogs. The stand-in is headless: a dialog is written to the console and the log.
#pragma once

#include "Containers/EngineString.h"

struct FMessageDialog
{
	static void Open(const FString& Message);
};
