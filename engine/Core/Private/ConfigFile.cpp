#include "Misc/ConfigFile.h"

#include "Misc/FileHelper.h"

#include <sstream>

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
	std::istringstream Lines(Text);
	int32 LineNumber = 0;
	for (std::string Raw; std::getline(Lines, Raw);)
	{
		++LineNumber;
		const FString Line = FString::FromUtf8(Raw).TrimStartAndEnd();
		if (Line.IsEmpty() || Line[0] == ';' || Line[0] == '#')
		{
			continue;
		}
		if (Line[0] == '[')
		{
			if (Line[Line.Len() - 1] != ']' || Line.Len() < 3)
			{
				OutError = FString::Printf(TEXT("%s:%d: a section header must be '[Name]'"), *File, LineNumber);
				return false;
			}
			Sections.push_back({Line.Mid(1, Line.Len() - 2), {}});
			continue;
		}
		const int32 Equals = Line.FindChar('=');
		const FString Key = Line.Left(Equals).TrimStartAndEnd();
		if (Equals <= 0 || Key.IsEmpty() || Key == TEXT("+"))
		{
			OutError = FString::Printf(TEXT("%s:%d: expected 'Key=Value'"), *File, LineNumber);
			return false;
		}
		if (Sections.empty())
		{
			OutError = FString::Printf(TEXT("%s:%d: a value before any '[Section]'"), *File, LineNumber);
			return false;
		}
		Sections.back().Values.push_back({Key[0] == '+' ? Key.RightChop(1).TrimStartAndEnd() : Key, Line.RightChop(Equals + 1).TrimStartAndEnd(), LineNumber});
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
