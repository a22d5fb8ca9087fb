#include "UObject/UObjectArray.h"

#include <limits>
#include <new>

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
	Item.SerialNumber = NextSerialNumber;
	// Past the largest number the count starts again at 1 (0 marks an empty slot), never overflowing.
	NextSerialNumber = NextSerialNumber == std::numeric_limits<int32>::max() ? 1 : NextSerialNumber + 1;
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
	// No weak reference matches an empty slot: serial numbers start at 1.
	Item->SerialNumber = 0;
	FreeIndices.push_back(Index);
	LiveObjects.fetch_sub(1, std::memory_order_relaxed);
}
