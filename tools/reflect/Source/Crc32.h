// The checksum of a class declaration's text, as generated code records it.
#pragma once

#include <cstdint>
#include <string_view>

namespace reflect
{

// CRC-32 with the reflected polynomial 0xEDB88320; the engine compares these
// checksums to notice changed class declarations.
std::uint32_t crc32(std::string_view data);

} // namespace reflect
