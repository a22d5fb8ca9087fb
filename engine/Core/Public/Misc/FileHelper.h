// Reading the engine's small text files: settings, content declarations, play sessions.
#pragma once

#include "Containers/EngineString.h"

#include <string>
#include <vector>

struct FFileHelper
{
	// Reads File whole; false with "<File>: cannot be read" in OutError.
	static bool LoadFileToString(const FString& File, std::string& OutText, FString& OutError);
	// The words of Line, split at spaces and tabs.
	static std::vector<std::string> SplitWords(const std::string& Line);
};
