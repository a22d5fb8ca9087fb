// The map reader over arbitrary text.
#include "MapDescription.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	FMapDescription Map;
	FString Error;
	// The copy is bounded by Size, since the fuzzer's bytes need not end in a zero.
	Map.Parse(TEXT("fuzz.umap"), std::string(reinterpret_cast<const char*>(Data), Size), Error);
	return 0;
}
