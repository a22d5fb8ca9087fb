/*
 * Gives each thread its own bounded stack of object initializers, the innermost on top.
 */
#include "UObject/UObjectThreadContext.h"

#include "Misc/AssertionMacros.h"

#include <type_traits>

FUObjectThreadContext& FUObjectThreadContext::Get()
{
	// With no destructor to run at thread exit, the context stays usable by other thread-local
	// destructors.
	static_assert(std::is_trivially_destructible_v<FUObjectThreadContext>);
	thread_local FUObjectThreadContext Context;
	return Context;
}

void FUObjectThreadContext::PushInitializer(FObjectInitializer* Initializer)
{
	checkf(InitializerStackNum < MaxInitializerDepth, TEXT("Objects nest more than %d constructions deep"), MaxInitializerDepth);
	InitializerStack[InitializerStackNum++] = Initializer;
}

void FUObjectThreadContext::PopInitializer(FObjectInitializer* Initializer)
{
	// Pops only the top entry; any other initializer leaves the stack unchanged.
	if (InitializerStackNum > 0 && InitializerStack[InitializerStackNum - 1] == Initializer)
	{
		--InitializerStackNum;
	}
}
