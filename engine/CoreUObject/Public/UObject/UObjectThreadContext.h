// What the object system keeps per thread while it constructs objects.
#pragma once

#include "CoreTypes.h"

class FObjectInitializer;

// The constructing thread's state. It needs no destruction when its thread ends (a thread-local
// destructor is not run reliably on every platform), so the stack has a fixed depth: objects that
// construct objects nest that deep at most.
struct FUObjectThreadContext
{
	static constexpr int32 MaxInitializerDepth = 128;
	FObjectInitializer* InitializerStack[MaxInitializerDepth];
	int32 InitializerStackNum = 0;
	// Object constructors running on this thread.
	int32 IsInConstructor = 0;

	void PushInitializer(FObjectInitializer* Initializer);
	void PopInitializer(FObjectInitializer* Initializer);
	FObjectInitializer* TopInitializer() const { return InitializerStackNum > 0 ? InitializerStack[InitializerStackNum - 1] : nullptr; }
	static FUObjectThreadContext& Get();
};
