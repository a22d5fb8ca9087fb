/*
 * Walks a text line by line without copying it, with helpers to split, quote and parse what a line
 * holds. NextLine() cuts a line off the front of the remaining text; lines and words are views, so
 * the text given to the constructor must outlive them. Fail() puts the file and line number before
 * a reason and returns false, so a parser can return its result directly.
 */
#include "Misc/TextLineReader.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace
{
constexpr int32 QuotedCharacters = 40;

bool IsBlank(char C)
{
	return C == ' ' || C == '\t' || C == '\r' || C == '\v' || C == '\f';
}
}

FTextLineReader::FTextLineReader(const FString& InFile, std::string_view InText) : File(InFile), Rest(InText)
{
	// A UTF-8 byte order mark would otherwise become part of the first word.
	if (Rest.starts_with("\xEF\xBB\xBF"))
	{
		Rest.remove_prefix(3);
	}
}

bool FTextLineReader::NextLine()
{
	// A final line break starts no further line: "a\n" gives one line and "a\n\n" gives two.
	if (Rest.empty())
	{
		return false;
	}
	const SIZE_T End = Rest.find('\n');
	Line = Rest.substr(0, End);
	Rest.remove_prefix(End == std::string_view::npos ? Rest.size() : End + 1);
	if (Line.ends_with('\r'))
	{
		Line.remove_suffix(1);
	}
	++LineNumber;
	return true;
}

bool FTextLineReader::Fail(const FString& Reason, FString& OutError) const
{
	OutError = Location(File, LineNumber) + Reason;
	return false;
}

FString FTextLineReader::Location(const FString& File, int32 Line)
{
	return FString::Printf(TEXT("%s:%d: "), *File, Line);
}

std::vector<std::string_view> FTextLineReader::SplitWords(std::string_view Text)
{
	std::vector<std::string_view> Words;
	for (SIZE_T I = 0; I < Text.size();)
	{
		if (IsBlank(Text[I]))
		{
			++I;
			continue;
		}
		SIZE_T End = I;
		while (End < Text.size() && !IsBlank(Text[End]))
		{
			++End;
		}
		Words.push_back(Text.substr(I, End - I));
		I = End;
	}
	return Words;
}

std::string_view FTextLineReader::StripComment(std::string_view Text)
{
	// Without a '#', find() returns npos and the whole text is kept.
	return Text.substr(0, Text.find('#'));
}

FString FTextLineReader::Quote(std::string_view Word)
{
	// Four bytes hold any character: decode no more than the part that is shown.
	return Quote(FString::FromUtf8(Word.substr(0, QuotedCharacters * 4 + 4)));
}

FString FTextLineReader::Quote(const FString& Word)
{
	if (Word.Len() <= QuotedCharacters)
	{
		return Word;
	}
	// Never cut a surrogate pair in two.
	const bool bSplitsPair = Word[QuotedCharacters - 1] >= 0xD800 && Word[QuotedCharacters - 1] < 0xDC00;
	return Word.Left(bSplitsPair ? QuotedCharacters - 1 : QuotedCharacters) + TEXT("...");
}

bool FTextLineReader::ParseNumber(std::string_view Word, double& Out)
{
	// strtod() needs a terminated text, which a view does not promise.
	const std::string Text(Word);
	char* End = nullptr;
	Out = std::strtod(Text.c_str(), &End);
	// The whole word must be used up, so "12abc" fails. "1e999" fails as infinite, and "1e39"
	// because it is beyond the range of a float. Out is written even when the result is false.
	return !Text.empty() && End == Text.c_str() + Text.size() && std::isfinite(Out) && std::abs(Out) <= std::numeric_limits<float>::max();
}

bool FTextLineReader::ParseNumber(const FString& Word, double& Out)
{
	return ParseNumber(Word.ToUtf8(), Out);
}
