// The engine allocator. Every global allocation of the game reaches it (the game module routes the
// global operators here). It counts the blocks it hands out per thread, and a thread can make it
// fail requests above a size or at a given request, so tests can show that a path allocates nothing
// and provoke out-of-memory paths. A request that must not fail reports its failure through
// OnOutOfMemory, which throws FOutOfMemory with the size asked for.
#pragma once

#include "CoreTypes.h"

#include <cstdlib>
#include <new>

// A request for memory that could not be met; the engine loop reports it and stops.
struct FOutOfMemory : std::bad_alloc
{
	FOutOfMemory(SIZE_T InSize, uint32 InAlignment) : Size(InSize), Alignment(InAlignment) {}
	const char* what() const noexcept override { return "out of memory"; }
	SIZE_T Size;
	uint32 Alignment;
};

// What the engine allocator keeps for each thread.
struct FMemoryThreadState
{
	// Blocks handed out so far.
	uint64 Allocations = 0;
	// Requests above this size fail.
	SIZE_T AllocationLimit = ~SIZE_T(0);
	// The value of Allocations at which the next request fails.
	uint64 FailAtCount = ~uint64(0);
};

struct FMemory
{
	// Default alignment when 0 is passed.
	static constexpr uint32 DEFAULT_ALIGNMENT = 16;

	// Returns a block of Count bytes aligned to Alignment (0: the default), or null when the calling
	// thread has asked for failures or the system has no memory. A zero-size request gets a block too.
	// Inline, as every allocation of the game comes here: the common path is a test of the thread's
	// state, the system call and the count.
	static void* Malloc(SIZE_T Count, uint32 Alignment = 0) noexcept
	{
		FMemoryThreadState& State = ThreadState;
		// One branch for both ways a test makes requests fail, off the common path.
		if ((Count > State.AllocationLimit) | (State.Allocations == State.FailAtCount)) [[unlikely]]
		{
			return FailRequest();
		}
		void* Result = SystemMalloc(Count == 0 ? 1 : Count, Alignment);
		if (Result) [[likely]]
		{
			++State.Allocations;
		}
		return Result;
	}
	// Malloc for a request that must be met: throws FOutOfMemory where Malloc would return null.
	static void* MallocOrFail(SIZE_T Count, uint32 Alignment = 0)
	{
		if (void* Result = Malloc(Count, Alignment)) [[likely]]
		{
			return Result;
		}
		OnOutOfMemory(Count, Alignment);
	}
	// Returns a block from Malloc; null does nothing.
	static void Free(void* Original) noexcept
	{
#if defined(_WIN32)
		SystemFree(Original);
#else
		std::free(Original);
#endif
	}

	// Blocks handed out to the calling thread so far.
	static uint64 GetThreadAllocationCount()
	{
		return ThreadState.Allocations;
	}
	// Malloc on the calling thread returns null for every request of more than MaxSize bytes;
	// NoLimit (the default) lifts the limit, 0 fails every request but zero-size ones.
	static constexpr SIZE_T NoLimit = ~SIZE_T(0);
	static void SetThreadAllocationLimit(SIZE_T MaxSize);
	// The N-th request of the calling thread from now fails (1: the next one), once; 0 cancels.
	static void SetThreadAllocationFailure(uint64 N);

	// Throws FOutOfMemory for a request of Count bytes that Malloc could not meet.
	[[noreturn]] static void OnOutOfMemory(SIZE_T Count, uint32 Alignment);

private:
	static constexpr uint64 NoFailure = ~uint64(0);
	// Constant-initialised, so that every access is a plain thread-local load with no guard.
	static inline thread_local constinit FMemoryThreadState ThreadState{};

	// The null of a request that a test made fail; a failure at a count happens once.
	static void* FailRequest() noexcept;
#if defined(_WIN32)
	static void* SystemMalloc(SIZE_T Size, uint32 Alignment) noexcept;
	static void SystemFree(void* Original) noexcept;
#else
	// malloc's blocks are aligned for every fundamental type, so the default alignment needs no
	// aligned allocation (which costs more for the small blocks that most requests are).
	static void* SystemMalloc(SIZE_T Size, uint32 Alignment) noexcept
	{
		return Alignment <= DEFAULT_ALIGNMENT ? std::malloc(Size) : AlignedMalloc(Size, Alignment);
	}
	static void* AlignedMalloc(SIZE_T Size, uint32 Alignment) noexcept;
#endif
};
