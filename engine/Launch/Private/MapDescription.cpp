/*
 * Reads a map's player starts from text, one to a line, skipping lines that hold only a comment or
 * nothing. One bad line rejects the whole file and leaves the list empty.
 */
#include "MapDescription.h"

#include "Misc/FileHelper.h"
#include "Misc/TextLineReader.h"

#include <cmath>

bool FMapDescription::Load(const FString& File, FString& OutError)
{
	std::string Text;
	// An unreadable file keeps the earlier PlayerStarts, since only Parse clears them.
	return FFileHelper::LoadFileToString(File, Text, OutError) && Parse(File, Text, OutError);
}

bool FMapDescription::Parse(const FString& File, const std::string& Text, FString& OutError)
{
	PlayerStarts.clear();
	FTextLineReader Reader(File, Text);
	while (Reader.NextLine())
	{
		const std::vector<std::string_view> Words = FTextLineReader::SplitWords(FTextLineReader::StripComment(Reader.GetLine()));
		if (Words.empty())
		{
			continue;
		}
		double Values[4] = {};
		// The loop condition tests bOk, so Words is indexed only once five words are certain.
		bool bOk = Words[0] == "PlayerStart" && Words.size() == 5;
		for (SIZE_T I = 0; bOk && I < 4; ++I)
		{
			bOk = FTextLineReader::ParseNumber(Words[I + 1], Values[I]);
		}
		if (!bOk)
		{
			PlayerStarts.clear();
			return Reader.Fail(TEXT("expected 'PlayerStart <x> <y> <z> <yaw>'"), OutError);
		}
		for (SIZE_T I = 0; I < 3; ++I)
		{
			// Exactly WorldBound still passes; the yaw is not limited.
			if (std::abs(Values[I]) > WorldBound)
			{
				PlayerStarts.clear();
				return Reader.Fail(FString::Printf(TEXT("a player start must lie within %.0f cm of the origin on each axis"), WorldBound), OutError);
			}
		}
		PlayerStarts.push_back(
			{FVector(static_cast<float>(Values[0]), static_cast<float>(Values[1]), static_cast<float>(Values[2])), static_cast<float>(Values[3])});
	}
	return true;
}
