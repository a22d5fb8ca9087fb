// Making, finding and loading objects, and the constructor that the registration of a reflected
// class runs.
#pragma once

#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/ObjectInitializer.h"

#include <new>
#include <type_traits>

struct FStaticConstructObjectParameters
{
	UClass* Class = nullptr;
	UObject* Outer = nullptr;
	FName Name;
	EObjectFlags SetFlags = RF_NoFlags;
	const FObjectInitializer::FOverrides* SubobjectOverrides = nullptr;
};

// Allocates an object of Params.Class and runs the class's constructor on it. A missing name is made
// unique in the outer ("Class_N"); the outer defaults to the transient package.
UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params);

template <class T>
T* NewObject(UObject* Outer = nullptr, UClass* Class = nullptr, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags)
{
	FStaticConstructObjectParameters Params;
	Params.Class = Class ? Class : T::StaticClass();
	Params.Outer = Outer;
	Params.Name = Name;
	Params.SetFlags = Flags;
	return static_cast<T*>(StaticConstructObject_Internal(Params));
}

// The object named Name directly inside Outer (any outer when Outer is none and Name is a path), or none.
UObject* StaticFindObject(UClass* Class, UObject* Outer, const TCHAR* Name);
template <class T>
T* FindObject(UObject* Outer, const TCHAR* Name)
{
	return static_cast<T*>(StaticFindObject(T::StaticClass(), Outer, Name));
}

// Destroys every object that is flagged pending kill or cannot be reached from the root set; see
// FReferenceCollector for how references are followed.
void CollectGarbage();

// Loads the class at a class path ("/Game/Folder/Asset.Asset_C"), from memory or from the packaged
// content; returns it when it is BaseClass or derives from it, none otherwise.
UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = 0, void* Sandbox = nullptr);

template <class T>
void InternalConstructor(const FObjectInitializer& X)
{
	static_assert(std::is_base_of_v<UObject, T>, "A reflected class must derive from UObject");
	static_assert(std::is_default_constructible_v<T> || std::is_constructible_v<T, const FObjectInitializer&>,
		"A reflected class needs a public constructor without arguments or one taking const FObjectInitializer&");
	if (UObject* Obj = X.GetObj())
	{
		if constexpr (std::is_constructible_v<T, const FObjectInitializer&>)
		{
			new (static_cast<void*>(Obj)) T(X);
		}
		else
		{
			new (static_cast<void*>(Obj)) T;
		}
	}
}
