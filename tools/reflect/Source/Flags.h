// The engine's class and property flags as the generator sets them, and how
// generated code spells a class's flags.
#pragma once

#include <cstdint>
#include <string>

namespace reflect
{

// Values of the engine's EClassFlags / EPropertyFlags enumerators that the
// generator sets. Generated code names them, so only the values used for the
// manifest and for look-ups through the class hierarchy matter here.
namespace ClassFlag
{
inline constexpr std::uint32_t Abstract = 0x1;
inline constexpr std::uint32_t Config = 0x4;
inline constexpr std::uint32_t Transient = 0x8;
inline constexpr std::uint32_t MatchedSerializers = 0x20;
inline constexpr std::uint32_t Native = 0x80;
inline constexpr std::uint32_t NotPlaceable = 0x200;
inline constexpr std::uint32_t MinimalAPI = 0x80000;
inline constexpr std::uint32_t DefaultToInstanced = 0x200000;
inline constexpr std::uint32_t HasInstancedReference = 0x800000;
inline constexpr std::uint32_t Intrinsic = 0x10000000;
} // namespace ClassFlag

namespace PropertyFlag
{
inline constexpr std::uint64_t Edit = 0x1;
inline constexpr std::uint64_t BlueprintVisible = 0x4;
inline constexpr std::uint64_t ExportObject = 0x8;
inline constexpr std::uint64_t BlueprintReadOnly = 0x10;
inline constexpr std::uint64_t Net = 0x20;
inline constexpr std::uint64_t DisableEditOnTemplate = 0x800;
inline constexpr std::uint64_t Transient = 0x2000;
inline constexpr std::uint64_t Config = 0x4000;
inline constexpr std::uint64_t DisableEditOnInstance = 0x10000;
inline constexpr std::uint64_t EditConst = 0x20000;
inline constexpr std::uint64_t GlobalConfig = 0x40000;
inline constexpr std::uint64_t InstancedReference = 0x80000;
inline constexpr std::uint64_t SaveGame = 0x1000000;
inline constexpr std::uint64_t NativeAccessSpecifierPublic = 0x0010000000000000ull;
inline constexpr std::uint64_t NativeAccessSpecifierProtected = 0x0020000000000000ull;
inline constexpr std::uint64_t NativeAccessSpecifierPrivate = 0x0040000000000000ull;
} // namespace PropertyFlag

// "(EClassFlags)(CLASS_Abstract | CLASS_Native)": enumerator names OR'ed in
// ascending value order, so generated code reads like hand-written code.
std::string classFlagsExpression(std::uint32_t flags);
std::string propertyFlagsExpression(std::uint64_t flags);

// "0x00800080", the manifest's spelling.
std::string hex32(std::uint32_t value);

} // namespace reflect
