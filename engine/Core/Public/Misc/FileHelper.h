// Reading the engine's small text files (settings, content declarations, maps, play sessions) and
// naming files on each platform. A file is read whole or not at all. File names are engine text:
// on Windows a name is UTF-16 and is opened as such; on Linux a name is bytes, and the bytes that
// are not valid UTF-8 are kept as the units U+DC80 + byte, so that such a name opens as it came.
#pragma once

#include "Containers/EngineString.h"

#include <filesystem>
#include <string>
#include <string_view>

struct FFileHelper
{
	// The largest text file the engine reads.
	static constexpr SIZE_T MaxTextFileSize = SIZE_T(16) << 20;

	// Reads File whole into OutText. Refuses what is not a regular file or is larger than
	// MaxTextFileSize, and a read or allocation that fails; then OutText is empty and OutError is
	// "<File>: cannot be read" with the reason.
	static bool LoadFileToString(const FString& File, std::string& OutText, FString& OutError);

	// A file name given as bytes (an argument, a link's target): UTF-8, each byte of an invalid
	// sequence kept as U+DC80 + byte.
	static FString FromNativeName(std::string_view Bytes);
	// The platform's name of File, and back.
	static std::filesystem::path ToPath(const FString& File);
	static FString FromPath(const std::filesystem::path& Path);
};
