#include "UObject/UObjectGlobals.h"

#include "HAL/EngineMemory.h"
#include "Misc/AssertionMacros.h"
#include "UObject/ContentClassLoader.h"
#include "UObject/GCObject.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectThreadContext.h"
#include "UObjectHash.h"
#include "UObjectInternal.h"

#include <cstring>
#include <mutex>
#include <unordered_map>

DEFINE_LOG_CATEGORY_STATIC(LogUObjectGlobals, Log, All);

// Making and finding objects.

namespace
{
using UObjectInternal::FindInOuter;

FName MakeUniqueObjectName(UObject* Outer, UClass* Class)
{
	static std::mutex Mutex;
	static std::unordered_map<FName, int32> NextNumber;
	const FString Base = Class->GetName();
	for (;;)
	{
		int32 Number;
		{
			std::lock_guard Lock(Mutex);
			Number = NextNumber[Class->GetFName()]++;
		}
		const FName Candidate(*Base, Number + 1);
		if (!StaticFindObject(nullptr, Outer, *Candidate.ToString()))
		{
			return Candidate;
		}
	}
}

}

UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params)
{
	UClass* Class = Params.Class;
	checkf(Class && Class->ClassConstructor, TEXT("Cannot construct an object without a native class"));
	UObject* Outer = Params.Outer;
	if (!Outer && !Class->IsChildOf(UPackage::StaticClass()))
	{
		Outer = GetTransientPackage();
	}
	const FName Name = Params.Name.IsNone() ? MakeUniqueObjectName(Outer, Class) : Params.Name;
	if (UObject* Existing = FindInOuter(nullptr, Outer, Name))
	{
		// A destroyed object gives up its name to its successor (a pawn's next input component).
		checkf(Existing->IsPendingKill(), TEXT("Cannot create object %s: its outer already holds one of that name"), *Name.ToString());
		Existing->Rename(MakeUniqueObjectName(Outer, Existing->GetClass()));
	}

	const SIZE_T Size = static_cast<SIZE_T>(Class->PropertiesSize);
	const uint32 Alignment = static_cast<uint32>(Class->MinAlignment);
	UObject* Object = static_cast<UObject*>(FMemory::Malloc(Size, Alignment));
	if (!Object)
	{
		FMemory::OnOutOfMemory(Size, Alignment);
	}
	// An object starts zeroed, as every engine object does: a member its constructor leaves alone
	// reads 0, never what the block held before.
	std::memset(static_cast<void*>(Object), 0, Size);
	{
		FObjectInitializer Initializer(Object, Class, Name, Outer, Params.SetFlags, Params.SubobjectOverrides);
		FUObjectThreadContext& Context = FUObjectThreadContext::Get();
		++Context.IsInConstructor;
		try
		{
			Class->ClassConstructor(Initializer);
		}
		catch (...)
		{
			// The constructor ran out of memory: the object's bases are destroyed, its block goes back.
			--Context.IsInConstructor;
			FMemory::Free(Object);
			throw;
		}
		--Context.IsInConstructor;
	}
	Object->PostInitProperties();
	return Object;
}

UObject* StaticFindObject(UClass* Class, UObject* Outer, const TCHAR* Name)
{
	if (!Name || !*Name)
	{
		return nullptr;
	}
	if (Outer)
	{
		return FindInOuter(Class, Outer, FName(Name));
	}
	// A path: the package, then each member after a dot or a colon.
	const FString Path(Name);
	int32 Start = 0;
	UObject* Current = nullptr;
	for (int32 I = 0; I <= Path.Len(); ++I)
	{
		if (I == Path.Len() || Path[I] == '.' || Path[I] == ':')
		{
			const bool bLast = I == Path.Len();
			Current = FindInOuter(bLast ? Class : nullptr, Current, FName(Path.Mid(Start, I - Start)));
			if (!Current)
			{
				return nullptr;
			}
			Start = I + 1;
		}
	}
	return Current;
}

UPackage* CreatePackage(const TCHAR* PackageName)
{
	if (UPackage* Existing = static_cast<UPackage*>(FindInOuter(UPackage::StaticClass(), nullptr, FName(PackageName))))
	{
		return Existing;
	}
	return NewObject<UPackage>(nullptr, UPackage::StaticClass(), FName(PackageName), RF_Public);
}

UPackage* GetTransientPackage()
{
	static UPackage* TransientPackage = nullptr;
	if (!TransientPackage)
	{
		TransientPackage = CreatePackage(TEXT("/Engine/Transient"));
		TransientPackage->AddToRoot();
	}
	return TransientPackage;
}

// Loading classes.

namespace
{
IContentClassLoader* GContentClassLoader = nullptr;
}

void SetContentClassLoader(IContentClassLoader* Loader)
{
	GContentClassLoader = Loader;
}

UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename, uint32 LoadFlags, void* Sandbox)
{
	(void)Filename;
	(void)LoadFlags;
	(void)Sandbox;
	// One load at a time, so that a class is found or made whole by one thread. Recursive: making a
	// loaded class's default object runs constructors, which may load classes of their own.
	static std::recursive_mutex LoadMutex;
	std::lock_guard Lock(LoadMutex);
	UClass* Class = static_cast<UClass*>(StaticFindObject(UClass::StaticClass(), InOuter, Name));
	const FString Path(Name);
	const int32 Dot = Path.FindChar('.');
	if (!Class && GContentClassLoader && Dot > 0 && GContentClassLoader->LoadPackage(Path.Left(Dot)))
	{
		Class = static_cast<UClass*>(StaticFindObject(UClass::StaticClass(), InOuter, Name));
	}
	if (!Class)
	{
		ENGINE_LOG(LogUObjectGlobals, Warning, TEXT("Failed to find object 'Class %s'"), *Path);
		return nullptr;
	}
	if (BaseClass && !Class->IsChildOf(BaseClass))
	{
		ENGINE_LOG(LogUObjectGlobals, Warning, TEXT("LoadClass: %s is not a child of %s"), *Class->GetPathName(), *BaseClass->GetPathName());
		return nullptr;
	}
	return Class;
}
