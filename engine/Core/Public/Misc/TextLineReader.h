// The skeleton of the engine's line-based text formats (settings, input, maps, sessions, content
// classes): the text's lines numbered from 1, a UTF-8 byte-order mark at the start skipped, "\n"
// or "\r\n" endings, words split at blanks, numbers read the same way everywhere, and failures
// written as "<file>:<line>: <reason>" with bad words quoted only in part.
#pragma once

#include "Containers/EngineString.h"

#include <string_view>
#include <vector>

class FTextLineReader
{
public:
	// Reads Text, the contents of File; Text must outlive the reader.
	FTextLineReader(const FString& InFile, std::string_view InText);

	// Moves to the next line; false after the last.
	bool NextLine();
	// The current line without its ending.
	std::string_view GetLine() const { return Line; }
	int32 GetLineNumber() const { return LineNumber; }
	const FString& GetFile() const { return File; }
	// Sets OutError to "<file>:<line>: <Reason>" and returns false.
	bool Fail(const FString& Reason, FString& OutError) const;
	// "<File>:<Line>: ", the start of a failure found in a line read earlier.
	static FString Location(const FString& File, int32 Line);

	// The words of Text, split at spaces, tabs and the other ASCII blanks.
	static std::vector<std::string_view> SplitWords(std::string_view Text);
	// Text up to its first '#'.
	static std::string_view StripComment(std::string_view Text);
	// Word as text for a message: its first 40 characters, then "..." when it is longer.
	static FString Quote(std::string_view Word);
	static FString Quote(const FString& Word);
	// Reads the whole of Word as a number that a float holds (finite, at most the float's largest
	// magnitude); false otherwise.
	static bool ParseNumber(std::string_view Word, double& Out);
	static bool ParseNumber(const FString& Word, double& Out);

private:
	FString File;
	std::string_view Rest;
	std::string_view Line;
	int32 LineNumber = 0;
};
