/*
 * Supplies the integer types, flag values and macros that reflected headers compile against.
 * UCLASS and UPROPERTY expand to nothing, whereas GENERATED_BODY becomes the name of a macro that
 * must already be defined for that file and line.
 */
#pragma once

// The smallest engine surface the generated code needs, so the tests can
// compile and run it without the engine itself.

#include <cstdint>

using int32 = std::int32_t;
using uint32 = std::uint32_t;
using uint64 = std::uint64_t;
using TCHAR = char;
// TCHAR is char here, so the literal needs no prefix and converts directly to std::string.
#define TEXT(text) text

enum EClassFlags : uint32
{
	CLASS_None = 0,
	CLASS_Abstract = 0x1,
	CLASS_Config = 0x4,
	CLASS_Transient = 0x8,
	CLASS_MatchedSerializers = 0x20,
	CLASS_Native = 0x80,
	CLASS_NotPlaceable = 0x200,
	CLASS_MinimalAPI = 0x80000,
	CLASS_DefaultToInstanced = 0x200000,
	CLASS_HasInstancedReference = 0x800000,
	CLASS_Intrinsic = 0x10000000,
};

// Needs 64 bits because the access specifier flags start at 0x0010000000000000, which is bit 52.
enum EPropertyFlags : uint64
{
	CPF_None = 0,
	CPF_Edit = 0x1,
	CPF_BlueprintVisible = 0x4,
	CPF_ExportObject = 0x8,
	CPF_BlueprintReadOnly = 0x10,
	CPF_Net = 0x20,
	CPF_DisableEditOnTemplate = 0x800,
	CPF_Transient = 0x2000,
	CPF_Config = 0x4000,
	CPF_DisableEditOnInstance = 0x10000,
	CPF_EditConst = 0x20000,
	CPF_GlobalConfig = 0x40000,
	CPF_InstancedReference = 0x80000,
	CPF_SaveGame = 0x1000000,
	CPF_NativeAccessSpecifierPublic = 0x0010000000000000ull,
	CPF_NativeAccessSpecifierProtected = 0x0020000000000000ull,
	CPF_NativeAccessSpecifierPrivate = 0x0040000000000000ull,
};

enum EObjectFlags : uint32
{
	RF_Public = 0x1,
	RF_Transient = 0x40,
	RF_MarkAsNative = 0x1000000,
};

enum EPackageFlags : uint32
{
	PKG_CompiledIn = 0x10,
};

class UObject;
class UClass;
class UPackage;

#define UCLASS(...)
#define UPROPERTY(...)

#define BODY_MACRO_COMBINE_INNER(A, B, C, D) A##B##C##D
#define BODY_MACRO_COMBINE(A, B, C, D) BODY_MACRO_COMBINE_INNER(A, B, C, D)
#define GENERATED_BODY() BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY)

// Leaves public access in force for whatever follows it. StaticClass is only declared here;
// IMPLEMENT_CLASS supplies the definition.
#define DECLARE_CLASS(TClass, TSuperClass, TStaticFlags, TPackage) \
public: \
	using Super = TSuperClass; \
	using ThisClass = TClass; \
	static constexpr EClassFlags StaticClassFlags = TStaticFlags; \
	static const TCHAR* StaticPackage() { return TPackage; } \
	static UClass* StaticClass();
