// The object array: one slot per live object, with the object's internal flags and a serial number.
// A slot gets a new serial number each time an object takes it, so a reference made of (index,
// serial) never finds a later object in the same slot.
#pragma once

#include "UObject/Object.h"

#include <vector>

struct FUObjectItem
{
	UObject* Object = nullptr;
	EInternalObjectFlags Flags = EInternalObjectFlags::None;
	int32 SerialNumber = 0;

	bool HasAnyFlags(EInternalObjectFlags InFlags) const { return (Flags & InFlags) != EInternalObjectFlags::None; }
	void SetFlags(EInternalObjectFlags InFlags) { Flags |= InFlags; }
	void ClearFlags(EInternalObjectFlags InFlags) { Flags &= ~InFlags; }
};

class FUObjectArray
{
public:
	// Gives Object a slot and a new serial number; returns the index.
	int32 AllocateIndex(UObject* Object);
	// Empties the slot; its serial number stays until the slot is taken again.
	void FreeIndex(int32 Index);

	// The item at Index, or none when Index is out of range.
	FUObjectItem* IndexToObject(int32 Index);
	int32 GetObjectArrayNum() const { return static_cast<int32>(Items.size()); }
	int32 GetObjectCount() const { return LiveObjects; }

private:
	std::vector<FUObjectItem> Items;
	std::vector<int32> FreeIndices;
	int32 NextSerialNumber = 1;
	int32 LiveObjects = 0;
};

// The engine's one object array. It and its objects live until the process ends.
FUObjectArray& GetUObjectArray();
#define GUObjectArray GetUObjectArray()
