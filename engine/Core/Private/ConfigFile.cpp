/*
 * Turns INI-style text into a list of sections in text order, each with its entries and their line
 * numbers. Repeated sections and keys are kept apart, not merged, so the lookups decide which one
 * counts. The pointers they return lead into the stored sections, which the next parse clears.
 */
#include "Misc/ConfigFile.h"

#include "Misc/FileHelper.h"
#include "Misc/TextLineReader.h"

std::vector<const FConfigValue*> FConfigSection::FindAll(const TCHAR* Key) const
{
	std::vector<const FConfigValue*> Found;
	for (const FConfigValue& Value : Values)
	{
		if (Value.Key.Equals(Key, true))
		{
			Found.push_back(&Value);
		}
	}
	return Found;
}

const FConfigValue* FConfigSection::Find(const TCHAR* Key) const
{
	// The last entry wins: after A=1 and A=2, the one holding 2 is returned.
	const auto All = FindAll(Key);
	return All.empty() ? nullptr : All.back();
}

bool FConfigFile::Load(const FString& File, FString& OutError)
{
	std::string Text;
	return FFileHelper::LoadFileToString(File, Text, OutError) && Parse(File, Text, OutError);
}

bool FConfigFile::Parse(const FString& File, const std::string& Text, FString& OutError)
{
	FileName = File;
	Sections.clear();
	FTextLineReader Reader(File, Text);
	// Dropping the sections parsed so far keeps a failed parse from leaving half a file behind.
	auto Fail = [&](const TCHAR* Reason) {
		Sections.clear();
		return Reader.Fail(Reason, OutError);
	};
	while (Reader.NextLine())
	{
		const FString Line = FString::FromUtf8(Reader.GetLine()).TrimStartAndEnd();
		if (Line.IsEmpty() || Line[0] == ';' || Line[0] == '#')
		{
			continue;
		}
		if (Line[0] == '[')
		{
			if (Line[Line.Len() - 1] != ']' || Line.Len() < 3)
			{
				return Fail(TEXT("a section header must be '[Name]'"));
			}
			Sections.push_back({Line.Mid(1, Line.Len() - 2), {}});
			continue;
		}
		const int32 Equals = Line.FindChar('=');
		const FString Key = Line.Left(Equals).TrimStartAndEnd();
		// A line such as '=5' puts the sign at 0 and is refused; 'Key=' passes with an empty
		// value.
		if (Equals <= 0 || Key.IsEmpty() || Key == TEXT("+"))
		{
			return Fail(TEXT("expected 'Key=Value'"));
		}
		if (Sections.empty())
		{
			return Fail(TEXT("a value before any '[Section]'"));
		}
		// '+Key=V' is stored under 'Key', as one more entry.
		Sections.back().Values.push_back(
			{Key[0] == '+' ? Key.RightChop(1).TrimStartAndEnd() : Key, Line.RightChop(Equals + 1).TrimStartAndEnd(), Reader.GetLineNumber()});
	}
	return true;
}

const FConfigSection* FConfigFile::FindSection(const TCHAR* Name) const
{
	for (const FConfigSection& Section : Sections)
	{
		if (Section.Name == Name)
		{
			return &Section;
		}
	}
	return nullptr;
}
