// The content class reader over arbitrary text.
#include "Engine/BlueprintGeneratedClass.h"
#include "Engine/PackagedContent.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	FString ClassName;
	FString ParentPath;
	std::vector<FBlueprintInputActionBinding> Bindings;
	FString Error;
	// The length goes along with the pointer, so zero bytes inside the input reach the parser too.
	// Accepted or refused, the text counts as handled.
	FPackagedContent::ParseBlueprint(TEXT("Fuzz.uasset"), std::string(reinterpret_cast<const char*>(Data), Size), ClassName, ParentPath, Bindings, Error);
	return 0;
}
