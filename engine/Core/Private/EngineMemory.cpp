#include "HAL/EngineMemory.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#if defined(_WIN32)
#include <malloc.h>
#endif

namespace
{
thread_local uint64 GThreadAllocations = 0;
thread_local SIZE_T GThreadAllocationLimit = FMemory::NoLimit;
// The value of the allocation count at which the next request fails.
constexpr uint64 NoFailure = ~uint64(0);
thread_local uint64 GThreadFailAtCount = NoFailure;

// malloc's blocks are aligned for every fundamental type, so the default alignment needs no
// aligned allocation (which costs more for the small blocks that most requests are).
static_assert(FMemory::DEFAULT_ALIGNMENT <= alignof(std::max_align_t));

void* SystemMalloc(SIZE_T Size, uint32 Alignment)
{
#if defined(_WIN32)
	// _aligned_free must release every block, so every block comes from _aligned_malloc.
	return _aligned_malloc(Size, std::max<SIZE_T>(Alignment == 0 ? FMemory::DEFAULT_ALIGNMENT : Alignment, sizeof(void*)));
#else
	if (Alignment <= FMemory::DEFAULT_ALIGNMENT)
	{
		return std::malloc(Size);
	}
	void* Result = nullptr;
	return posix_memalign(&Result, std::max<SIZE_T>(Alignment, sizeof(void*)), Size) == 0 ? Result : nullptr;
#endif
}
}

void* FMemory::Malloc(SIZE_T Count, uint32 Alignment) noexcept
{
	// One branch for both ways a test makes requests fail, off the common path.
	if ((Count > GThreadAllocationLimit) | (GThreadAllocations == GThreadFailAtCount)) [[unlikely]]
	{
		if (GThreadAllocations == GThreadFailAtCount)
		{
			GThreadFailAtCount = NoFailure;
		}
		return nullptr;
	}
	void* Result = SystemMalloc(Count == 0 ? 1 : Count, Alignment);
	if (Result)
	{
		++GThreadAllocations;
	}
	return Result;
}

void* FMemory::MallocOrFail(SIZE_T Count, uint32 Alignment)
{
	if (void* Result = Malloc(Count, Alignment))
	{
		return Result;
	}
	OnOutOfMemory(Count, Alignment);
}

void FMemory::Free(void* Original) noexcept
{
	// Both release nothing for null.
#if defined(_WIN32)
	_aligned_free(Original);
#else
	std::free(Original);
#endif
}

uint64 FMemory::GetThreadAllocationCount()
{
	return GThreadAllocations;
}

void FMemory::SetThreadAllocationLimit(SIZE_T MaxSize)
{
	GThreadAllocationLimit = MaxSize;
}

void FMemory::SetThreadAllocationFailure(uint64 N)
{
	GThreadFailAtCount = N == 0 ? NoFailure : GThreadAllocations + N - 1;
}

void FMemory::OnOutOfMemory(SIZE_T Count, uint32 Alignment)
{
	throw FOutOfMemory(Count, Alignment);
}
