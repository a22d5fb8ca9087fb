/*
 * Collects what static initialisers queue and turns it into usable classes.
 * ProcessNewlyLoadedUObjects first runs the registration pass, which makes the class objects and
 * puts them in their packages, and then the construction pass, which runs the queued construct
 * functions and makes the default objects. All queues sit in one shared FCompiledInQueues, which
 * takes no lock. Either pass may cause more work to be queued, so queues are swapped out or walked
 * by index.
 */
#include "UObject/CompiledInDefer.h"

#include "Misc/StartupRecord.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObjectHash.h"
#include "UObjectInternal.h"

#include <unordered_map>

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
	// Maps a class to its index in Queue. A class missing here is already placed or was never
	// queued.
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
		// Allocated and never deleted, so the queues stay usable while other static objects are
		// destroyed at exit.
		static FCompiledInQueues* Queues = new FCompiledInQueues;
		return *Queues;
	}
};
}

void DeferredRegisterClass(UClass* Class)
{
	auto& Pending = FCompiledInQueues::Get().ClassRegistrations;
	const auto Found = Pending.Waiting.find(Class);
	// Placing a class twice does nothing the second time, so callers may ask without checking.
	if (Found == Pending.Waiting.end())
	{
		return;
	}
	// Read out first, because the calls below may queue more classes and move the entries of
	// Queue.
	const TCHAR* PackageName = Pending.Queue[Found->second].PackageName;
	// Erased before the calls below, so that if they lead back to this class the inner call
	// returns at once instead of recursing.
	Pending.Waiting.erase(Found);
	UClass* ClassClass = UClass::StaticClass();
	UPackage* Package = CreatePackage(PackageName);
	// The class and outer change only while the object is out of the hash, so it is entered again
	// with its final values.
	UObjectInternal::UnhashObject(Class);
	Class->ClassPrivate = ClassClass;
	Class->OuterPrivate = Package;
	UObjectInternal::HashObject(Class);
}

void UObjectInternal::QueueClassRegistration(UClass* Class, const TCHAR* PackageName)
{
	auto& Pending = FCompiledInQueues::Get().ClassRegistrations;
	// The index is taken before the push: with three entries queued, the new one is recorded at
	// index 3.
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
	// By now each entry has been visited and so erased from Waiting, which leaves no index
	// pointing into the cleared queue.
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
	// Swapped out, so a Register call that queues another class does not disturb this loop; that
	// entry waits for the next pass.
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
	// Repeats until nothing is queued, since a construct function may queue more constructions.
	while (!Queues.Constructions.empty())
	{
		std::vector<FPendingConstruction> Constructions;
		Constructions.swap(Queues.Constructions);
		for (const FPendingConstruction& Construction : Constructions)
		{
			NewClasses.push_back(Construction.Register());
		}
	}
	// Construction can make further class objects. They need their package now, because the
	// selection below goes by the outermost object's name.
	UObjectInternal::ProcessPendingClassRegistrations();
	// A class's base gets its default object first, and is recorded first.
	auto MakeDefault = [&](auto& Self, UClass* Class) -> void {
		// Skips classes done by an earlier selection or as another's base. A default object that
		// was made elsewhere is skipped too, so it does not appear in DefaultObjectsMade.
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
	// CoreUObject's classes go first, then Engine's. The last selector accepts every package and
	// leaves it to MakeDefault to skip those already done.
	MakeDefaults([](const FString& Package) { return Package == TEXT("/Script/CoreUObject"); });
	MakeDefaults([](const FString& Package) { return Package == TEXT("/Script/Engine"); });
	MakeDefaults([](const FString&) { return true; });
}

// May be called again after more modules register: each call empties the queues, so a later one
// handles just the new entries.
void ProcessNewlyLoadedUObjects()
{
	UClassRegisterAllCompiledInClasses();
	UObjectLoadAllCompiledInDefaultProperties();
}

const FCompiledInState& GetCompiledInState()
{
	return FCompiledInQueues::Get().State;
}
