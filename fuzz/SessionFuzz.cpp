// The play session reader over arbitrary text.
#include "PlaySession.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	FPlaySession Session;
	FString Error;
	Session.Parse(TEXT("fuzz.session"), std::string(reinterpret_cast<const char*>(Data), Size), Error);
	return 0;
}
