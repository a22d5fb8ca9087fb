/*
 * Declares the parameter records that generated code fills in and the helpers it registers
 * through. Constructing a ClassQueueEntry adds a class to the name registry, while an
 * FCompiledInDefer only queues function pointers. The class gets its Params later, when
 * ConstructUClass runs.
 */
#pragma once

#include "CoreMinimal.h"

#include <cstddef>
#include <string>
#include <vector>

namespace UE4CodeGen_Private
{

using FDependencyFunc = UObject* (*)();

enum class EPropertyGenFlags : uint32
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
	// Has to return the class without constructing it, since ConstructUClass calls this to get the
	// object it then completes.
	UClass* (*ClassNoRegisterFunc)();
	const char* ClassConfigNameUTF8;
	const FDependencyFunc* DependencySingletonFuncArray;
	// Must not exceed the length of DependencySingletonFuncArray; ConstructUClass calls that many
	// entries unchecked.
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
	uint32 PackageFlags;
	uint32 BodyCRC;
	uint32 DeclarationsCRC;
};

void ConstructUClass(UClass*& OutClass, const FClassParams& Params);
void ConstructUPackage(UPackage*& OutPackage, const FPackageParams& Params);

} // namespace UE4CodeGen_Private

class UClass : public UObject
{
public:
	std::string Name;
	uint32 Crc = 0;
	const UE4CodeGen_Private::FClassParams* Params = nullptr; // set once constructed
};

class UPackage : public UObject
{
public:
	const UE4CodeGen_Private::FPackageParams* Params = nullptr;
};

// What the stand-in records, for the tests to look at.
namespace MockEngine
{

struct DeferredClass
{
	UClass* (*Construct)();
	UClass* (*NoRegister)();
	std::string Package;
	std::string Name;
};

std::vector<DeferredClass>& DeferredClasses(); // in static initialisation order
std::vector<std::string>& ConstructionOrder(); // classes and packages, in construction order
UClass* FindOrAddClass(const char* Name, uint32 Crc);

struct ClassQueueEntry
{
	ClassQueueEntry(const char* Name, uint32 Crc) { FindOrAddClass(Name, Crc); }
};

} // namespace MockEngine

struct FCompiledInDefer
{
	FCompiledInDefer(UClass* (*Construct)(), UClass* (*NoRegister)(), const TCHAR* Package, const TCHAR* Name, bool)
	{
		// The functions are stored, not called, so nothing is constructed while other static
		// objects may still be uninitialised.
		MockEngine::DeferredClasses().push_back({Construct, NoRegister, Package, Name});
	}
};

// Expands where it is used, so that place needs access to Member if it is private or protected.
#define STRUCT_OFFSET(Struct, Member) offsetof(Struct, Member)

// IMPLEMENT_CLASS(UFoo, 5) registers "UFoo" with checksum 5 during static initialisation, and
// UFoo::StaticClass() then returns that same entry.
#define IMPLEMENT_CLASS(TClass, TCrc) \
	static MockEngine::ClassQueueEntry TClass##_QueueEntry(#TClass, TCrc); \
	UClass* TClass::StaticClass() { return MockEngine::FindOrAddClass(#TClass, TCrc); }
