// The ini reader of the project settings over arbitrary text, with the look-ups the engine makes.
#include "Misc/ConfigFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	FConfigFile Config;
	FString Error;
	if (Config.Parse(TEXT("DefaultEngine.ini"), std::string(reinterpret_cast<const char*>(Data), Size), Error))
	{
		if (const FConfigSection* Section = Config.FindSection(TEXT("/Script/EngineSettings.GameMapsSettings")))
		{
			Section->Find(TEXT("GameDefaultMap"));
			Section->FindAll(TEXT("GlobalDefaultGameMode"));
		}
	}
	return 0;
}
