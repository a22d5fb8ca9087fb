#include "UObject/UObjectGlobals.h"

#include "HAL/EngineMemory.h"
#include "Misc/StartupRecord.h"
#include "UObject/GCObject.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObjectHash.h"
#include "UObjectInternal.h"

#include <cstring>
#include <mutex>
#include <type_traits>
#include <unordered_map>

DEFINE_LOG_CATEGORY_STATIC(LogUObjectGlobals, Log, All);

// The object initializer.

void FObjectInitializer::FOverrides::Add(FName Name, UClass* Class)
{
	for (FOverride& Override : Overrides)
	{
		if (Override.Name == Name)
		{
			Override.Class = Class;
			return;
		}
	}
	Overrides.push_back({Name, Class});
}

const FObjectInitializer::FOverrides::FOverride* FObjectInitializer::FOverrides::Find(FName Name) const
{
	for (const FOverride& Override : Overrides)
	{
		if (Override.Name == Name)
		{
			return &Override;
		}
	}
	return nullptr;
}

FUObjectThreadContext& FUObjectThreadContext::Get()
{
	static_assert(std::is_trivially_destructible_v<FUObjectThreadContext>);
	thread_local FUObjectThreadContext Context;
	return Context;
}

void FUObjectThreadContext::PushInitializer(FObjectInitializer* Initializer)
{
	checkf(InitializerStackNum < MaxInitializerDepth, TEXT("Objects nest more than %d constructions deep"), MaxInitializerDepth);
	InitializerStack[InitializerStackNum++] = Initializer;
}

void FUObjectThreadContext::PopInitializer(FObjectInitializer* Initializer)
{
	if (InitializerStackNum > 0 && InitializerStack[InitializerStackNum - 1] == Initializer)
	{
		--InitializerStackNum;
	}
}

FObjectInitializer::FObjectInitializer(UObject* InObj, UClass* InClass, FName InName, UObject* InOuter, EObjectFlags InFlags, const FOverrides* InOverrides)
	: Obj(InObj), Class(InClass), Name(InName), Outer(InOuter), Flags(InFlags)
{
	if (InOverrides)
	{
		SubobjectOverrides = *InOverrides;
	}
	FUObjectThreadContext::Get().PushInitializer(this);
}

FObjectInitializer::~FObjectInitializer()
{
	FUObjectThreadContext::Get().PopInitializer(this);
}

FObjectInitializer* FObjectInitializer::GetCurrent()
{
	return FUObjectThreadContext::Get().TopInitializer();
}

FObjectInitializer& FObjectInitializer::Get()
{
	FObjectInitializer* Current = GetCurrent();
	checkf(Current, TEXT("No object initializer found during construction."));
	return *Current;
}

const FObjectInitializer& FObjectInitializer::DoNotCreateDefaultSubobject(FName SubobjectName) const
{
	SubobjectOverrides.Add(SubobjectName, nullptr);
	return *this;
}

UObject* FObjectInitializer::CreateDefaultSubobject(UObject* InOuter, FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient) const
{
	checkf(FUObjectThreadContext::Get().IsInConstructor > 0, TEXT("Subobjects cannot be created outside of object constructors (%s)"), *SubobjectFName.ToString());
	UClass* ClassToCreate = ClassToCreateByDefault;
	if (const FOverrides::FOverride* Override = SubobjectOverrides.Find(SubobjectFName))
	{
		if (!Override->Class)
		{
			if (!bIsRequired)
			{
				return nullptr;
			}
		}
		else if (Override->Class->IsChildOf(ReturnType))
		{
			ClassToCreate = Override->Class;
		}
	}
	FStaticConstructObjectParameters Params;
	Params.Class = ClassToCreate;
	Params.Outer = InOuter;
	Params.Name = SubobjectFName;
	Params.SetFlags = RF_DefaultSubObject | (InOuter->GetFlags() & (RF_Public | RF_Transient)) |
		(InOuter->IsTemplate() ? RF_ArchetypeObject : RF_NoFlags) | (bIsTransient ? RF_Transient : RF_NoFlags);
	return StaticConstructObject_Internal(Params);
}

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

// Compiled-in registration.

namespace
{
struct FPendingConstruction
{
	UClass* (*Register)();
	UClass* (*StaticClass)();
	const TCHAR* PackageName;
	const TCHAR* Name;
};

struct FPendingClassRegistration
{
	UClass* Class;
	const TCHAR* PackageName;
};

// Class objects waiting for their package, in the order made. An entry placed early (a class
// that needs its package before the pass reaches it) is marked done, not removed, so each entry
// is visited once and looked up in constant time.
struct FPendingClassRegistrations
{
	std::vector<FPendingClassRegistration> Queue;
	std::unordered_map<UClass*, SIZE_T> Waiting;
	SIZE_T Next = 0;
};

struct FCompiledInQueues
{
	std::vector<FFieldCompiledInInfo*> ClassInfos;
	std::vector<FPendingConstruction> Constructions;
	FPendingClassRegistrations ClassRegistrations;
	FCompiledInState State;

	// Made on first use: static initialisers of every module queue here before anything else runs.
	static FCompiledInQueues& Get()
	{
		static FCompiledInQueues* Queues = new FCompiledInQueues;
		return *Queues;
	}
};
}

void DeferredRegisterClass(UClass* Class)
{
	auto& Pending = FCompiledInQueues::Get().ClassRegistrations;
	const auto Found = Pending.Waiting.find(Class);
	if (Found == Pending.Waiting.end())
	{
		return;
	}
	const TCHAR* PackageName = Pending.Queue[Found->second].PackageName;
	Pending.Waiting.erase(Found);
	UClass* ClassClass = UClass::StaticClass();
	UPackage* Package = CreatePackage(PackageName);
	UObjectInternal::UnhashObject(Class);
	Class->ClassPrivate = ClassClass;
	Class->OuterPrivate = Package;
	UObjectInternal::HashObject(Class);
}

void UObjectInternal::QueueClassRegistration(UClass* Class, const TCHAR* PackageName)
{
	auto& Pending = FCompiledInQueues::Get().ClassRegistrations;
	Pending.Waiting.emplace(Class, Pending.Queue.size());
	Pending.Queue.push_back({Class, PackageName});
}

void UObjectInternal::EnsureClassRegistered(UClass* Class)
{
	DeferredRegisterClass(Class);
}

void UObjectInternal::ProcessPendingClassRegistrations()
{
	auto& Pending = FCompiledInQueues::Get().ClassRegistrations;
	// By index: placing a class may make more class objects, which queue behind it.
	while (Pending.Next < Pending.Queue.size())
	{
		DeferredRegisterClass(Pending.Queue[Pending.Next++].Class);
	}
	Pending.Queue.clear();
	Pending.Next = 0;
}

void UClassCompiledInDefer(FFieldCompiledInInfo* ClassInfo, const TCHAR* Name, SIZE_T ClassSize, uint32 Crc)
{
	(void)ClassSize;
	(void)Crc;
	FStartupRecord::Add(EStartupEvent::ClassQueued, Name);
	FCompiledInQueues::Get().ClassInfos.push_back(ClassInfo);
}

void UObjectCompiledInDefer(UClass* (*InRegister)(), UClass* (*InStaticClass)(), const TCHAR* PackageName, const TCHAR* Name, bool bDynamic)
{
	(void)bDynamic;
	FStartupRecord::Add(EStartupEvent::ClassConstructionQueued, Name);
	FCompiledInQueues::Get().Constructions.push_back({InRegister, InStaticClass, PackageName, Name});
}

void UClassRegisterAllCompiledInClasses()
{
	FStartupRecord::Add(EStartupEvent::ClassRegistrationPass, nullptr);
	auto& Queues = FCompiledInQueues::Get();
	std::vector<FFieldCompiledInInfo*> Infos;
	Infos.swap(Queues.ClassInfos);
	for (FFieldCompiledInInfo* Info : Infos)
	{
		Info->Register();
	}
	UObjectInternal::ProcessPendingClassRegistrations();
}

void UObjectLoadAllCompiledInDefaultProperties()
{
	FStartupRecord::Add(EStartupEvent::DefaultObjectPass, nullptr);
	auto& Queues = FCompiledInQueues::Get();
	std::vector<UClass*> NewClasses;
	while (!Queues.Constructions.empty())
	{
		std::vector<FPendingConstruction> Constructions;
		Constructions.swap(Queues.Constructions);
		for (const FPendingConstruction& Construction : Constructions)
		{
			NewClasses.push_back(Construction.Register());
		}
	}
	UObjectInternal::ProcessPendingClassRegistrations();
	// A class's base gets its default object first, and is recorded first.
	auto MakeDefault = [&](auto& Self, UClass* Class) -> void {
		if (Class->ClassDefaultObject)
		{
			return;
		}
		if (UClass* Super = Class->GetSuperClass())
		{
			Self(Self, Super);
		}
		Class->GetDefaultObject();
		Queues.State.DefaultObjectsMade.push_back(Class);
		FStartupRecord::Add(EStartupEvent::DefaultObjectMade, *Class->GetName());
	};
	auto MakeDefaults = [&](auto&& Select) {
		for (UClass* Class : NewClasses)
		{
			if (Select(Class->GetOutermost()->GetName()))
			{
				MakeDefault(MakeDefault, Class);
			}
		}
	};
	MakeDefaults([](const FString& Package) { return Package == TEXT("/Script/CoreUObject"); });
	MakeDefaults([](const FString& Package) { return Package == TEXT("/Script/Engine"); });
	MakeDefaults([](const FString&) { return true; });
}

void ProcessNewlyLoadedUObjects()
{
	UClassRegisterAllCompiledInClasses();
	UObjectLoadAllCompiledInDefaultProperties();
}

const FCompiledInState& GetCompiledInState()
{
	return FCompiledInQueues::Get().State;
}
