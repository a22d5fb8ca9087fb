// Core: the engine's basic types. Text is 16-bit units everywhere: TCHAR is wchar_t on Windows and
// char16_t elsewhere, and TEXT("...") makes a literal of it.
#pragma once

#include <cstddef>
#include <cstdint>

using uint8 = std::uint8_t;
using uint16 = std::uint16_t;
using uint32 = std::uint32_t;
using uint64 = std::uint64_t;
using int8 = std::int8_t;
using int16 = std::int16_t;
using int32 = std::int32_t;
using int64 = std::int64_t;
using SIZE_T = std::size_t;
using UPTRINT = std::uintptr_t;

#if defined(_WIN32)
using TCHAR = wchar_t;
#define TEXT_PASTE(x) L##x
#else
using TCHAR = char16_t;
#define TEXT_PASTE(x) u##x
#endif
using ANSICHAR = char;
#define TEXT(x) TEXT_PASTE(x)

static_assert(sizeof(TCHAR) == 2, "the engine's text is 16-bit units");

#define INDEX_NONE (-1)
