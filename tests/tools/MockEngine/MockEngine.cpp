/*
 * Holds the name-keyed class registry and the logs that tests inspect. Construct functions take a
 * class from the registry, attach its params and log its name.
 */
#include "UObject/GeneratedCppIncludes.h"

#include <map>
#include <memory>

namespace MockEngine
{

std::vector<DeferredClass>& DeferredClasses()
{
	// Created on first use, so static initialisers in any translation unit can append to it,
	// whatever order they run in.
	static std::vector<DeferredClass> classes;
	return classes;
}

std::vector<std::string>& ConstructionOrder()
{
	static std::vector<std::string> names;
	return names;
}

UClass* FindOrAddClass(const char* Name, uint32 Crc)
{
	static std::map<std::string, std::unique_ptr<UClass>> classes;
	std::unique_ptr<UClass>& found = classes[Name];
	// Only the first call for a name stores a checksum; later calls return the same object and
	// ignore their Crc.
	if (!found)
	{
		found = std::make_unique<UClass>();
		found->Name = Name;
		found->Crc = Crc;
	}
	return found.get();
}

} // namespace MockEngine

namespace UE4CodeGen_Private
{

void ConstructUClass(UClass*& OutClass, const FClassParams& Params)
{
	if (OutClass)
	{
		return;
	}
	// Dependencies run first, so they come earlier in the log. They must not lead back to this
	// class, because OutClass is still null here.
	for (int32 Index = 0; Index < Params.NumDependencySingletons; ++Index)
	{
		Params.DependencySingletonFuncArray[Index]();
	}
	UClass* Class = Params.ClassNoRegisterFunc();
	Class->Params = &Params;
	MockEngine::ConstructionOrder().push_back(Class->Name);
	OutClass = Class;
}

void ConstructUPackage(UPackage*& OutPackage, const FPackageParams& Params)
{
	if (!OutPackage)
	{
		static std::map<std::string, std::unique_ptr<UPackage>> packages;
		std::unique_ptr<UPackage>& package = packages[Params.NameUTF8];
		package = std::make_unique<UPackage>();
		package->Params = &Params;
		MockEngine::ConstructionOrder().push_back(Params.NameUTF8);
		OutPackage = package.get();
	}
}

} // namespace UE4CodeGen_Private

// The one intrinsic class of the stand-in, listed in Intrinsic.reflect.
UClass* UObject::StaticClass()
{
	return MockEngine::FindOrAddClass("UObject", 0);
}

UClass* Z_Construct_UClass_UObject()
{
	// UObject has no FClassParams, so this guard, not ConstructUClass, keeps it to one log entry.
	static UClass* Class = nullptr;
	if (!Class)
	{
		Class = UObject::StaticClass();
		MockEngine::ConstructionOrder().push_back(Class->Name);
	}
	return Class;
}
