#include "Misc/FileHelper.h"

#include <fstream>
#include <sstream>

bool FFileHelper::LoadFileToString(const FString& File, std::string& OutText, FString& OutError)
{
	std::ifstream Stream(File.ToUtf8(), std::ios::binary);
	if (!Stream)
	{
		OutError = File + TEXT(": cannot be read");
		return false;
	}
	std::ostringstream Text;
	Text << Stream.rdbuf();
	OutText = Text.str();
	return true;
}

std::vector<std::string> FFileHelper::SplitWords(const std::string& Line)
{
	std::istringstream Stream(Line);
	std::vector<std::string> Words;
	for (std::string Word; Stream >> Word;)
	{
		Words.push_back(Word);
	}
	return Words;
}
