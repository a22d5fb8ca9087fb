// Decoding one UTF-8 sequence, shared by the engine's text and its file names.
#pragma once

#include "CoreTypes.h"

#include <string_view>

namespace Utf8
{
constexpr uint32 Invalid = ~uint32(0);

// Decodes the sequence at Text[At] into OutCode and returns its length. A sequence that is not
// valid UTF-8 (a stray byte, cut short, overlong, a surrogate's code, above U+10FFFF) sets
// OutCode to Invalid and returns the length of its longest valid-looking start, at least 1, so
// that reading goes on with the byte that broke it.
inline SIZE_T Decode(std::string_view Text, SIZE_T At, uint32& OutCode)
{
	const unsigned char Lead = static_cast<unsigned char>(Text[At]);
	SIZE_T Need = 0;
	unsigned char Low = 0x80, High = 0xBF;
	if (Lead < 0x80)
	{
		OutCode = Lead;
		return 1;
	}
	else if (Lead >= 0xC2 && Lead <= 0xDF)
	{
		Need = 1;
		OutCode = Lead & 0x1F;
	}
	else if (Lead >= 0xE0 && Lead <= 0xEF)
	{
		Need = 2;
		OutCode = Lead & 0x0F;
		Low = Lead == 0xE0 ? 0xA0 : 0x80;
		High = Lead == 0xED ? 0x9F : 0xBF;
	}
	else if (Lead >= 0xF0 && Lead <= 0xF4)
	{
		Need = 3;
		OutCode = Lead & 0x07;
		Low = Lead == 0xF0 ? 0x90 : 0x80;
		High = Lead == 0xF4 ? 0x8F : 0xBF;
	}
	else
	{
		OutCode = Invalid;
		return 1;
	}
	for (SIZE_T K = 1; K <= Need; ++K)
	{
		const unsigned char Next = At + K < Text.size() ? static_cast<unsigned char>(Text[At + K]) : 0;
		if (Next < Low || Next > High)
		{
			OutCode = Invalid;
			return K;
		}
		OutCode = (OutCode << 6) | (Next & 0x3F);
		Low = 0x80;
		High = 0xBF;
	}
	return Need + 1;
}
}
