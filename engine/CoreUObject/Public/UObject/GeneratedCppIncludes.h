// What the generated registration code of reflected classes needs: the records it hands to the
// engine and the engine's package and class construction.
#pragma once

#include "UObject/Class.h"
#include "UObject/CompiledInDefer.h"
#include "UObject/Package.h"
#include "UObject/PropertyTypes.h"
#include "UObject/UObjectGlobals.h"

#include <cstddef>

namespace CodeGen_Private
{
using FDependencyFunc = UObject* (*)();

enum class EPropertyGenFlags : uint8
{
	Float,
	Object,
};

struct FPropertyParams
{
	const char* NameUTF8;
	EPropertyFlags PropertyFlags;
	EPropertyGenFlags Flags;
	EObjectFlags ObjectFlags;
	int32 ArrayDim;
	int32 Offset;
	UClass* (*ClassFunc)();
};

struct FClassParams
{
	UClass* (*ClassNoRegisterFunc)();
	const char* ClassConfigNameUTF8; // none: the base class's
	const FDependencyFunc* DependencySingletonFuncArray;
	int32 NumDependencySingletons;
	const FPropertyParams* const* PropertyArray;
	int32 NumProperties;
	EClassFlags ClassFlags;
};

struct FPackageParams
{
	const char* NameUTF8;
	const FDependencyFunc* SingletonFuncArray;
	int32 NumSingletons;
	EPackageFlags PackageFlags;
	uint32 BodyCRC;
	uint32 DeclarationsCRC;
};

// Finds or makes the package, adds its flags and records the checksums; OutPackage caches it.
void ConstructUPackage(UPackage*& OutPackage, const FPackageParams& Params);
// Runs the dependencies, adds the record's and the base's inheritable flags, builds the properties
// in declaration order, sets the configuration name and links the class; OutClass caches it.
void ConstructUClass(UClass*& OutClass, const FClassParams& Params);
}
