// A configuration file in the engine's ini form: "[Section]" headers, "Key=Value" lines, and
// "+Key=Value" lines that add one more value to an array key. Lines starting with ';' or '#' are
// comments. Every value remembers its line, so later readers can name it in their messages.
#pragma once

#include "Containers/EngineString.h"

#include <vector>

struct FConfigValue
{
	FString Key;
	FString Value;
	int32 Line = 0;
};

struct FConfigSection
{
	FString Name;
	std::vector<FConfigValue> Values;
	// The values of Key, in file order.
	std::vector<const FConfigValue*> FindAll(const TCHAR* Key) const;
	const FConfigValue* Find(const TCHAR* Key) const;
};

class FConfigFile
{
public:
	// Reads File; false with "<File>:<line>: <reason>" (or "<File>: cannot be read...") in OutError.
	bool Load(const FString& File, FString& OutError);
	// Parses Text as the contents of File; on a bad line nothing is kept.
	bool Parse(const FString& File, const std::string& Text, FString& OutError);

	const FConfigSection* FindSection(const TCHAR* Name) const;
	const FString& GetFileName() const { return FileName; }

private:
	FString FileName;
	std::vector<FConfigSection> Sections;
};
