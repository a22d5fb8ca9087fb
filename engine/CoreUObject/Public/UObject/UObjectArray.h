// The object array: one slot per live object, with the object's internal flags and a serial number.
// A slot gets a new serial number each time an object takes it, so a reference made of (index,
// serial) never finds a later object in the same slot. Slots live in fixed chunks that never move,
// so threads that construct objects at the same time may each use their own slot while another
// thread takes a new one; taking and freeing slots is locked.
#pragma once

#include "UObject/Object.h"

#include <atomic>
#include <mutex>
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
	static constexpr int32 NumElementsPerChunk = 64 * 1024;
	static constexpr int32 MaxChunks = 64;

	// Gives Object a slot and a new serial number; returns the index. Stops the process when full.
	int32 AllocateIndex(UObject* Object);
	// Empties the slot; its serial number is 0 until the slot is taken again.
	void FreeIndex(int32 Index);

	// The item at Index, or none when Index is out of range. Inline: every weak reference asks it.
	FUObjectItem* IndexToObject(int32 Index)
	{
		if (Index < 0 || Index >= GetObjectArrayNum())
		{
			return nullptr;
		}
		return &Chunks[Index / NumElementsPerChunk].load(std::memory_order_acquire)[Index % NumElementsPerChunk];
	}
	int32 GetObjectArrayNum() const { return NumElements.load(std::memory_order_acquire); }
	int32 GetObjectCount() const { return LiveObjects.load(std::memory_order_relaxed); }

private:
	std::mutex Mutex;
	std::atomic<FUObjectItem*> Chunks[MaxChunks] = {};
	std::atomic<int32> NumElements{0};
	std::atomic<int32> LiveObjects{0};
	std::vector<int32> FreeIndices;
	int32 NextSerialNumber = 1;
};

// The engine's one object array. It and its objects live until the process ends.
inline FUObjectArray& GetUObjectArray()
{
	// Never destroyed: objects live until the process ends, as do holders that refer to them.
	static FUObjectArray* Array = new FUObjectArray;
	return *Array;
}
#define GUObjectArray GetUObjectArray()
