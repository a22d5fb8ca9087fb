// The input settings over arbitrary ini text: the ini reader, then the mappings read from it.
#include "GameFramework/InputSettings.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	FConfigFile Config;
	FString Error;
	if (Config.Parse(TEXT("DefaultInput.ini"), std::string(reinterpret_cast<const char*>(Data), Size), Error))
	{
		FInputSettings Settings;
		Settings.Load(Config, Error);
	}
	return 0;
}
