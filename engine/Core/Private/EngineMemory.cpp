#include "HAL/EngineMemory.h"

#include <algorithm>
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
}

void* FMemory::Malloc(SIZE_T Count, uint32 Alignment)
{
	if (Count > GThreadAllocationLimit)
	{
		return nullptr;
	}
	if (GThreadAllocations == GThreadFailAtCount)
	{
		GThreadFailAtCount = NoFailure;
		return nullptr;
	}
	const SIZE_T Align = std::max<SIZE_T>(Alignment == 0 ? DEFAULT_ALIGNMENT : Alignment, sizeof(void*));
	const SIZE_T Size = Count == 0 ? 1 : Count;
#if defined(_WIN32)
	void* Result = _aligned_malloc(Size, Align);
#else
	void* Result = nullptr;
	if (posix_memalign(&Result, Align, Size) != 0)
	{
		Result = nullptr;
	}
#endif
	if (Result)
	{
		++GThreadAllocations;
	}
	return Result;
}

void FMemory::Free(void* Original)
{
	if (!Original)
	{
		return;
	}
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
