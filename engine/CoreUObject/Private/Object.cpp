#include "UObject/Object.h"

#include "UObject/Class.h"
#include "UObject/GCObject.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"
#include "UObjectInternal.h"

#include <mutex>
#include <new>
#include <unordered_map>

UObject::UObject() : UObject(FObjectInitializer::Get())
{
}

UObject::UObject(const FObjectInitializer& ObjectInitializer)
	: ObjectFlags(ObjectInitializer.GetFlags()),
	  ClassPrivate(ObjectInitializer.GetClass()),
	  NamePrivate(ObjectInitializer.GetName()),
	  OuterPrivate(ObjectInitializer.GetOuter())
{
	checkf(ObjectInitializer.GetObj() == this, TEXT("An object was constructed with another object's initializer (%s)"), *NamePrivate.ToString());
	Register();
}

UObject::UObject(EObjectFlags InFlags, FName InName) : ObjectFlags(InFlags), NamePrivate(InName)
{
	Register();
}

void UObject::Register()
{
	InternalIndex = GUObjectArray.AllocateIndex(this);
	if (HasAnyFlags(RF_MarkAsRootSet))
	{
		ClearFlags(RF_MarkAsRootSet);
		AddToRoot();
	}
	if (HasAnyFlags(RF_MarkAsNative))
	{
		GUObjectArray.IndexToObject(InternalIndex)->SetFlags(EInternalObjectFlags::Native);
	}
	UObjectInternal::HashObject(this);
}

UObject::~UObject()
{
	UObjectInternal::UnhashObject(this);
	GUObjectArray.FreeIndex(InternalIndex);
}

void UObject::Rename(FName NewName)
{
	UObjectInternal::UnhashObject(this);
	NamePrivate = NewName;
	UObjectInternal::HashObject(this);
}

// The index by outer and name.

namespace
{
struct FObjectKey
{
	const UObject* Outer;
	FName Name;
	bool operator==(const FObjectKey& Other) const { return Outer == Other.Outer && Name == Other.Name; }
};
struct FObjectKeyHash
{
	SIZE_T operator()(const FObjectKey& Key) const { return std::hash<const UObject*>()(Key.Outer) ^ std::hash<FName>()(Key.Name); }
};
struct FObjectHash
{
	std::mutex Mutex;
	std::unordered_multimap<FObjectKey, UObject*, FObjectKeyHash> ByOuterAndName;
	static FObjectHash& Get()
	{
		static FObjectHash* Hash = new FObjectHash;
		return *Hash;
	}
};
}

void UObjectInternal::HashObject(UObject* Object)
{
	FObjectHash& Hash = FObjectHash::Get();
	std::lock_guard Lock(Hash.Mutex);
	Hash.ByOuterAndName.emplace(FObjectKey{Object->GetOuter(), Object->GetFName()}, Object);
}

void UObjectInternal::UnhashObject(UObject* Object)
{
	FObjectHash& Hash = FObjectHash::Get();
	std::lock_guard Lock(Hash.Mutex);
	auto [First, Last] = Hash.ByOuterAndName.equal_range(FObjectKey{Object->GetOuter(), Object->GetFName()});
	for (auto It = First; It != Last; ++It)
	{
		if (It->second == Object)
		{
			Hash.ByOuterAndName.erase(It);
			return;
		}
	}
}

UObject* UObjectInternal::FindInOuter(UClass* Class, const UObject* Outer, FName Name)
{
	FObjectHash& Hash = FObjectHash::Get();
	std::lock_guard Lock(Hash.Mutex);
	auto [First, Last] = Hash.ByOuterAndName.equal_range(FObjectKey{Outer, Name});
	for (auto It = First; It != Last; ++It)
	{
		if (!Class || It->second->IsA(Class))
		{
			return It->second;
		}
	}
	return nullptr;
}

void UObject::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	(void)InThis;
	(void)Collector;
}

FString UObject::GetPathName() const
{
	if (!OuterPrivate)
	{
		return GetName();
	}
	FString Path = OuterPrivate->GetPathName();
	// A package's members follow a dot; anything deeper follows a colon.
	Path += (OuterPrivate->GetOuter() == nullptr) ? TEXT(".") : TEXT(":");
	return Path + GetName();
}

UPackage* UObject::GetOutermost() const
{
	const UObject* Top = this;
	while (Top->GetOuter())
	{
		Top = Top->GetOuter();
	}
	return static_cast<UPackage*>(const_cast<UObject*>(Top));
}

bool UObject::HasAnyInternalFlags(EInternalObjectFlags Flags) const
{
	const FUObjectItem* Item = GUObjectArray.IndexToObject(InternalIndex);
	return Item && Item->HasAnyFlags(Flags);
}

void UObject::AddToRoot()
{
	GUObjectArray.IndexToObject(InternalIndex)->SetFlags(EInternalObjectFlags::RootSet);
}

void UObject::RemoveFromRoot()
{
	GUObjectArray.IndexToObject(InternalIndex)->ClearFlags(EInternalObjectFlags::RootSet);
}

void UObject::MarkPendingKill()
{
	GUObjectArray.IndexToObject(InternalIndex)->SetFlags(EInternalObjectFlags::PendingKill);
}

UWorld* UObject::GetWorld() const
{
	return OuterPrivate ? OuterPrivate->GetWorld() : nullptr;
}

UObject* UObject::CreateDefaultSubobject(FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient)
{
	FObjectInitializer* Current = FObjectInitializer::GetCurrent();
	checkf(Current && Current->GetObj() == this, TEXT("Subobjects can only be created in the constructor of their owner (%s)"), *SubobjectFName.ToString());
	return Current->CreateDefaultSubobject(this, SubobjectFName, ReturnType, ClassToCreateByDefault, bIsRequired, bIsTransient);
}

// The object array.

int32 FUObjectArray::AllocateIndex(UObject* Object)
{
	std::lock_guard Lock(Mutex);
	int32 Index;
	if (!FreeIndices.empty())
	{
		Index = FreeIndices.back();
		FreeIndices.pop_back();
	}
	else
	{
		Index = NumElements.load(std::memory_order_relaxed);
		const int32 Chunk = Index / NumElementsPerChunk;
		checkf(Chunk < MaxChunks, TEXT("The object array is full (%d objects)"), Index);
		if (!Chunks[Chunk].load(std::memory_order_relaxed))
		{
			// Raw storage: a slot is constructed when it is first handed out, so a new chunk costs
			// nothing that grows with its size.
			void* Storage = FMemory::Malloc(sizeof(FUObjectItem) * NumElementsPerChunk, alignof(FUObjectItem));
			checkf(Storage, TEXT("Out of memory growing the object array (%d objects)"), Index);
			Chunks[Chunk].store(static_cast<FUObjectItem*>(Storage), std::memory_order_release);
		}
		new (&Chunks[Chunk].load(std::memory_order_relaxed)[Index % NumElementsPerChunk]) FUObjectItem;
	}
	FUObjectItem& Item = Chunks[Index / NumElementsPerChunk].load(std::memory_order_relaxed)[Index % NumElementsPerChunk];
	Item.Object = Object;
	Item.Flags = EInternalObjectFlags::None;
	Item.SerialNumber = NextSerialNumber++;
	if (Index == NumElements.load(std::memory_order_relaxed))
	{
		NumElements.store(Index + 1, std::memory_order_release);
	}
	LiveObjects.fetch_add(1, std::memory_order_relaxed);
	return Index;
}

void FUObjectArray::FreeIndex(int32 Index)
{
	FUObjectItem* Item = IndexToObject(Index);
	if (!Item || !Item->Object)
	{
		return;
	}
	std::lock_guard Lock(Mutex);
	Item->Object = nullptr;
	Item->Flags = EInternalObjectFlags::None;
	FreeIndices.push_back(Index);
	LiveObjects.fetch_sub(1, std::memory_order_relaxed);
}

// Weak references.

FWeakObjectPtr& FWeakObjectPtr::operator=(const UObject* Object)
{
	if (Object)
	{
		ObjectIndex = Object->GetUniqueID();
		ObjectSerialNumber = GUObjectArray.IndexToObject(ObjectIndex)->SerialNumber;
	}
	else
	{
		Reset();
	}
	return *this;
}

bool FWeakObjectPtr::IsStale() const
{
	return ObjectSerialNumber != 0 && Get() == nullptr;
}
