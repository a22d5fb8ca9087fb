// The object system's own classes, registered by hand through the same queues and records as the
// generated registration of every other class.
#include "UObject/Class.h"
#include "UObject/GCObject.h"
#include "UObject/GeneratedCppIncludes.h"
#include "UObject/Package.h"

// Each class registered below lists this function as a dependency, so the first class constructed
// makes the package and later ones get the same object.
UPackage* Z_Construct_UPackage_Script_CoreUObject()
{
	static UPackage* ReturnPackage = nullptr;
	if (!ReturnPackage)
	{
		// The null array goes with a count of 0, so ConstructUPackage calls no singletons: here
		// the classes ask for the package and not the reverse.
		static constexpr CodeGen_Private::FPackageParams PackageParams = {"/Script/CoreUObject", nullptr, 0, PKG_CompiledIn, 0u, 0u};
		CodeGen_Private::ConstructUPackage(ReturnPackage, PackageParams);
	}
	return ReturnPackage;
}

// clang-format off
#define IMPLEMENT_INTRINSIC_CLASS(TClass, TSuperConstruct, TClassFlags) \
	IMPLEMENT_CLASS(TClass, 0u) \
	UClass* Z_Construct_UClass_##TClass() \
	{ \
		static UClass* OuterClass = nullptr; \
		if (!OuterClass) \
		{ \
			static constexpr CodeGen_Private::FDependencyFunc Dependencies[] = { \
				[]() -> UObject* { return TSuperConstruct(); }, []() -> UObject* { return Z_Construct_UPackage_Script_CoreUObject(); }}; \
			static constexpr CodeGen_Private::FClassParams ClassParams = { \
				&TClass::StaticClass, nullptr, Dependencies, 2, nullptr, 0, TClassFlags}; \
			CodeGen_Private::ConstructUClass(OuterClass, ClassParams); \
		} \
		return OuterClass; \
	} \
	static FCompiledInDefer Z_CompiledInDefer_UClass_##TClass(Z_Construct_UClass_##TClass, &TClass::StaticClass, TEXT("/Script/CoreUObject"), TEXT(#TClass), false);
// clang-format on

namespace
{
// Fills the base's place for UObject, the root. ConstructUClass calls its dependencies and ignores
// what they return, so null is fine and the macro needs no special case.
UClass* NoSuperClass()
{
	return nullptr;
}
}

// Each class names its base's construct function as first dependency, so constructing UClass first
// runs UStruct, which runs UField, which runs UObject.
IMPLEMENT_INTRINSIC_CLASS(UObject, NoSuperClass, UObject::StaticClassFlags)
IMPLEMENT_INTRINSIC_CLASS(UField, Z_Construct_UClass_UObject, UField::StaticClassFlags)
IMPLEMENT_INTRINSIC_CLASS(UStruct, Z_Construct_UClass_UField, UStruct::StaticClassFlags)
IMPLEMENT_INTRINSIC_CLASS(UClass, Z_Construct_UClass_UStruct, UClass::StaticClassFlags)
IMPLEMENT_INTRINSIC_CLASS(UPackage, Z_Construct_UClass_UObject, UPackage::StaticClassFlags)
IMPLEMENT_INTRINSIC_CLASS(UGCObjectReferencer, Z_Construct_UClass_UObject, UGCObjectReferencer::StaticClassFlags)
