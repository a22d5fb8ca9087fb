/*
 * Computes a CRC-32 one byte at a time, using a table built at compile time.
 */
#include "Crc32.h"

#include <array>

namespace reflect
{

namespace
{

constexpr std::array<std::uint32_t, 256> makeTable()
{
	std::array<std::uint32_t, 256> table{};
	for (std::uint32_t i = 0; i < 256; ++i)
	{
		std::uint32_t value = i;
		for (int bit = 0; bit < 8; ++bit)
		{
			value = (value & 1u) ? (value >> 1) ^ 0xEDB88320u : value >> 1;
		}
		table[i] = value;
	}
	return table;
}

constexpr std::array<std::uint32_t, 256> crcTable = makeTable();

} // namespace

std::uint32_t crc32(std::string_view data)
{
	// Starting from all ones makes leading zero bytes affect the result; for empty data the final
	// inversion gives 0.
	std::uint32_t crc = 0xFFFFFFFFu;
	for (unsigned char byte : data)
	{
		crc = crcTable[(crc ^ byte) & 0xFFu] ^ (crc >> 8);
	}
	return crc ^ 0xFFFFFFFFu;
}

} // namespace reflect
