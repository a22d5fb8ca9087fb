/*
 * Keeps one process-wide multimap from outer and name to object, with each operation holding its
 * mutex. Entries are keyed by the values at hashing time, so an object's outer and name must not
 * change while it is entered.
 */
#include "UObjectHash.h"

#include "UObject/Class.h"

#include <mutex>
#include <unordered_map>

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
		// Allocated once and never freed, so objects destroyed during static teardown can still
		// unhash themselves.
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
		// Several objects may share a key, so the pointer picks the right entry; an object not
		// found is left alone.
		if (It->second == Object)
		{
			Hash.ByOuterAndName.erase(It);
			return;
		}
	}
}

// A null Outer searches the objects that have none, and a null Class accepts the first match. The
// lock ends on return, so it does not keep the result alive.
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
