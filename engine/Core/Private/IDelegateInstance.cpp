/*
 * Hands out delegate IDs from an atomic counter, skipping zero after a wrap.
 */
#include "Delegates/IDelegateInstance.h"

#include <atomic>

uint64 FDelegateHandle::GenerateNewID()
{
	static std::atomic<uint64> NextID{1};
	uint64 Result = NextID.fetch_add(1);
	while (Result == 0)
	{
		Result = NextID.fetch_add(1);
	}
	return Result;
}
