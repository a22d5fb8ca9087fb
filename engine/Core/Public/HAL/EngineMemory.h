// The engine allocator. Every global allocation of the game reaches it (the game module routes the
// global operators here). It counts the blocks it hands out per thread, and a thread can make it
// fail requests above a size or at a given request, so tests can show that a path allocates nothing
// and provoke out-of-memory paths. A request that must not fail reports its failure through
// OnOutOfMemory, which throws FOutOfMemory with the size asked for.
#pragma once

#include "CoreTypes.h"

#include <new>

// A request for memory that could not be met; the engine loop reports it and stops.
struct FOutOfMemory : std::bad_alloc
{
	FOutOfMemory(SIZE_T InSize, uint32 InAlignment) : Size(InSize), Alignment(InAlignment) {}
	const char* what() const noexcept override { return "out of memory"; }
	SIZE_T Size;
	uint32 Alignment;
};

struct FMemory
{
	// Default alignment when 0 is passed.
	static constexpr uint32 DEFAULT_ALIGNMENT = 16;

	// Returns a block of Count bytes aligned to Alignment (0: the default), or null when the calling
	// thread has asked for failures or the system has no memory. A zero-size request gets a block too.
	static void* Malloc(SIZE_T Count, uint32 Alignment = 0) noexcept;
	// Malloc for a request that must be met: throws FOutOfMemory where Malloc would return null.
	static void* MallocOrFail(SIZE_T Count, uint32 Alignment = 0);
	// Returns a block from Malloc; null does nothing.
	static void Free(void* Original) noexcept;

	// Blocks handed out to the calling thread so far.
	static uint64 GetThreadAllocationCount();
	// Malloc on the calling thread returns null for every request of more than MaxSize bytes;
	// NoLimit (the default) lifts the limit, 0 fails every request but zero-size ones.
	static constexpr SIZE_T NoLimit = ~SIZE_T(0);
	static void SetThreadAllocationLimit(SIZE_T MaxSize);
	// The N-th request of the calling thread from now fails (1: the next one), once; 0 cancels.
	static void SetThreadAllocationFailure(uint64 N);

	// Throws FOutOfMemory for a request of Count bytes that Malloc could not meet.
	[[noreturn]] static void OnOutOfMemory(SIZE_T Count, uint32 Alignment);
};
