// The reflection vocabulary: the markers that the reflection generator reads (UCLASS, UPROPERTY,
// GENERATED_BODY), the flag enumerations of objects, classes, properties and packages, and the
// macros that the generated code expands into a class's declaration and definition.
#pragma once

#include "CoreTypes.h"

#include <type_traits>

class UObject;
class UClass;
class UPackage;
class FObjectInitializer;
class FReferenceCollector;

// Read by the reflection generator; nothing for the compiler.
#define UCLASS(...)
#define UPROPERTY(...)
#define UFUNCTION(...)

#define BODY_MACRO_COMBINE_INNER(A, B, C, D) A##B##C##D
#define BODY_MACRO_COMBINE(A, B, C, D) BODY_MACRO_COMBINE_INNER(A, B, C, D)
// Expands to the body that the generator wrote for the class declared on this line.
#define GENERATED_BODY(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY)

// clang-format off
#define ENUM_CLASS_FLAGS(Enum) \
	inline constexpr Enum operator|(Enum A, Enum B) { return static_cast<Enum>(static_cast<std::underlying_type_t<Enum>>(A) | static_cast<std::underlying_type_t<Enum>>(B)); } \
	inline constexpr Enum operator&(Enum A, Enum B) { return static_cast<Enum>(static_cast<std::underlying_type_t<Enum>>(A) & static_cast<std::underlying_type_t<Enum>>(B)); } \
	inline constexpr Enum operator~(Enum A) { return static_cast<Enum>(~static_cast<std::underlying_type_t<Enum>>(A)); } \
	inline Enum& operator|=(Enum& A, Enum B) { return A = A | B; } \
	inline Enum& operator&=(Enum& A, Enum B) { return A = A & B; }
// clang-format on

enum EObjectFlags : uint32
{
	RF_NoFlags = 0x00000000,
	RF_Public = 0x00000001,
	RF_Standalone = 0x00000002,
	RF_MarkAsNative = 0x00000004,
	RF_Transactional = 0x00000008,
	RF_ClassDefaultObject = 0x00000010,
	RF_ArchetypeObject = 0x00000020,
	RF_Transient = 0x00000040,
	RF_MarkAsRootSet = 0x00000080,
	RF_DefaultSubObject = 0x00040000,
};
ENUM_CLASS_FLAGS(EObjectFlags)

// Flags kept in the object array rather than in the object.
enum class EInternalObjectFlags : uint32
{
	None = 0,
	Native = 1 << 25,
	PendingKill = 1 << 29,
	Unreachable = 1 << 28,
	RootSet = 1 << 30,
};
ENUM_CLASS_FLAGS(EInternalObjectFlags)

enum EClassFlags : uint32
{
	CLASS_None = 0x00000000u,
	CLASS_Abstract = 0x00000001u,
	CLASS_DefaultConfig = 0x00000002u,
	CLASS_Config = 0x00000004u,
	CLASS_Transient = 0x00000008u,
	CLASS_MatchedSerializers = 0x00000020u,
	CLASS_ProjectUserConfig = 0x00000040u,
	CLASS_Native = 0x00000080u,
	CLASS_NotPlaceable = 0x00000200u,
	CLASS_PerObjectConfig = 0x00000400u,
	CLASS_EditInlineNew = 0x00001000u,
	CLASS_Interface = 0x00004000u,
	CLASS_Const = 0x00010000u,
	CLASS_CompiledFromBlueprint = 0x00040000u,
	CLASS_MinimalAPI = 0x00080000u,
	CLASS_RequiredAPI = 0x00100000u,
	CLASS_DefaultToInstanced = 0x00200000u,
	CLASS_HasInstancedReference = 0x00800000u,
	CLASS_Deprecated = 0x02000000u,
	CLASS_GlobalUserConfig = 0x08000000u,
	CLASS_Intrinsic = 0x10000000u,
	CLASS_Constructed = 0x20000000u,
	CLASS_ConfigDoNotCheckDefaults = 0x40000000u,
	// What a class takes from its base class when it is constructed.
	CLASS_Inherit = CLASS_Transient | CLASS_DefaultConfig | CLASS_Config | CLASS_PerObjectConfig | CLASS_ConfigDoNotCheckDefaults | CLASS_NotPlaceable |
		CLASS_Const | CLASS_HasInstancedReference | CLASS_Deprecated | CLASS_DefaultToInstanced | CLASS_GlobalUserConfig | CLASS_ProjectUserConfig,
};
ENUM_CLASS_FLAGS(EClassFlags)

enum EPropertyFlags : uint64
{
	CPF_None = 0,
	CPF_Edit = 0x0000000000000001ull,
	CPF_BlueprintVisible = 0x0000000000000004ull,
	CPF_ExportObject = 0x0000000000000008ull,
	CPF_BlueprintReadOnly = 0x0000000000000010ull,
	CPF_Net = 0x0000000000000020ull,
	CPF_ZeroConstructor = 0x0000000000000200ull,
	CPF_DisableEditOnTemplate = 0x0000000000000800ull,
	CPF_Transient = 0x0000000000002000ull,
	CPF_Config = 0x0000000000004000ull,
	CPF_DisableEditOnInstance = 0x0000000000010000ull,
	CPF_EditConst = 0x0000000000020000ull,
	CPF_GlobalConfig = 0x0000000000040000ull,
	CPF_InstancedReference = 0x0000000000080000ull,
	CPF_SaveGame = 0x0000000001000000ull,
	CPF_IsPlainOldData = 0x0000000040000000ull,
	CPF_RepNotify = 0x0000000100000000ull,
	CPF_NoDestructor = 0x0000001000000000ull,
	CPF_HasGetValueTypeHash = 0x0008000000000000ull,
	CPF_NativeAccessSpecifierPublic = 0x0010000000000000ull,
	CPF_NativeAccessSpecifierProtected = 0x0020000000000000ull,
	CPF_NativeAccessSpecifierPrivate = 0x0040000000000000ull,
};
ENUM_CLASS_FLAGS(EPropertyFlags)

enum EPackageFlags : uint32
{
	PKG_None = 0x00000000u,
	PKG_CompiledIn = 0x00000010u,
};
ENUM_CLASS_FLAGS(EPackageFlags)

#define STRUCT_OFFSET(Struct, Member) static_cast<int32>(offsetof(Struct, Member))

// The engine's hook for running a class's constructor: with an object in the initializer, runs
// T's constructor on it in place; with none, does nothing.
template <class T>
void InternalConstructor(const FObjectInitializer& X);

// A reflected class's declaration: its accessors and the names that the generated code uses.
// clang-format off
#define DECLARE_CLASS(TClass, TSuperClass, TStaticFlags, TPackage) \
private: \
	TClass& operator=(TClass&&) = delete; \
	TClass& operator=(const TClass&) = delete; \
	static UClass* GetPrivateStaticClass(); \
	/* Set once the class object is made: a load and a test where casts ask for the class. */ \
	static UClass* PrivateStaticClass; \
public: \
	using Super = TSuperClass; \
	using ThisClass = TClass; \
	using WithinClass = UObject; \
	static constexpr EClassFlags StaticClassFlags = TStaticFlags; \
	/* The class object, made on first call. */ \
	static UClass* StaticClass() { return PrivateStaticClass ? PrivateStaticClass : GetPrivateStaticClass(); } \
	static const TCHAR* StaticPackage() { return TPackage; }
// clang-format on

// Defines a reflected class's accessor and queues its class information with the engine.
// clang-format off
#define IMPLEMENT_CLASS(TClass, TClassCrc) \
	static TClassCompiledInDefer<TClass> AutoInitialize##TClass(TEXT(#TClass), sizeof(TClass), TClassCrc); \
	UClass* TClass::PrivateStaticClass = nullptr; \
	UClass* TClass::GetPrivateStaticClass() \
	{ \
		if (!PrivateStaticClass) \
		{ \
			GetPrivateStaticClassBody(StaticPackage(), &TEXT(#TClass)[1], PrivateStaticClass, sizeof(TClass), alignof(TClass), \
				CLASS_Intrinsic, TClass::StaticConfigName(), &InternalConstructor<TClass>, &TClass::AddReferencedObjects, \
				&TClass::Super::StaticClass, &TClass::WithinClass::StaticClass); \
		} \
		return PrivateStaticClass; \
	}
// clang-format on
