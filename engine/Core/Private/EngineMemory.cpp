/*
 * Supplies aligned blocks from the platform and lets a thread make its own allocations fail on
 * purpose, by size or by count. The settings live in ThreadState.
 */
#include "HAL/EngineMemory.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#if defined(_WIN32)
#include <malloc.h>
#endif

static_assert(FMemory::DEFAULT_ALIGNMENT <= alignof(std::max_align_t));

#if defined(_WIN32)
void* FMemory::SystemMalloc(SIZE_T Size, uint32 Alignment) noexcept
{
	// _aligned_free must release every block, so every block comes from _aligned_malloc.
	return _aligned_malloc(Size, std::max<SIZE_T>(Alignment == 0 ? DEFAULT_ALIGNMENT : Alignment, sizeof(void*)));
}

void FMemory::SystemFree(void* Original) noexcept
{
	// Releases nothing for null.
	_aligned_free(Original);
}
#else
void* FMemory::AlignedMalloc(SIZE_T Size, uint32 Alignment) noexcept
{
	void* Result = nullptr;
	// posix_memalign refuses alignments smaller than a pointer, so 4 is raised to 8 on a 64-bit
	// platform.
	return posix_memalign(&Result, std::max<SIZE_T>(Alignment, sizeof(void*)), Size) == 0 ? Result : nullptr;
}
#endif

void* FMemory::FailRequest() noexcept
{
	// The counted failure disarms itself once hit; AllocationLimit stays in force.
	if (ThreadState.Allocations == ThreadState.FailAtCount)
	{
		ThreadState.FailAtCount = NoFailure;
	}
	return nullptr;
}

void FMemory::SetThreadAllocationLimit(SIZE_T MaxSize)
{
	ThreadState.AllocationLimit = MaxSize;
}

void FMemory::SetThreadAllocationFailure(uint64 N)
{
	// With 10 allocations counted, N = 3 stores 12; N = 0 disarms.
	ThreadState.FailAtCount = N == 0 ? NoFailure : ThreadState.Allocations + N - 1;
}

void FMemory::OnOutOfMemory(SIZE_T Count, uint32 Alignment)
{
	throw FOutOfMemory(Count, Alignment);
}
