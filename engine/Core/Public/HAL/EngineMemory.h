// The engine allocator. Every global allocation of the game reaches it (the game module routes the
// global operators here). It counts the blocks it hands out per thread, and a thread can make it
// fail requests above a size, so tests can show that a path allocates nothing and provoke out-of-memory paths.
#pragma once

#include "CoreTypes.h"

struct FMemory
{
	// Default alignment when 0 is passed.
	static constexpr uint32 DEFAULT_ALIGNMENT = 16;

	// Returns a block of Count bytes aligned to Alignment (0: the default), or null when the calling
	// thread has asked for failures or the system has no memory. A zero-size request gets a block too.
	static void* Malloc(SIZE_T Count, uint32 Alignment = 0) noexcept;
	// Returns a block from Malloc; null does nothing.
	static void Free(void* Original) noexcept;

	// Blocks handed out to the calling thread so far.
	static uint64 GetThreadAllocationCount();
	// Malloc on the calling thread returns null for every request of more than MaxSize bytes;
	// NoLimit (the default) lifts the limit, 0 fails every request but zero-size ones.
	static constexpr SIZE_T NoLimit = ~SIZE_T(0);
	static void SetThreadAllocationLimit(SIZE_T MaxSize);
};
