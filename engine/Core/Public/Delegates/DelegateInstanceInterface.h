// The delegate instance of one signature: what a delegate asks of the instance it owns.
#pragma once

#include "Delegates/IDelegateInstance.h"

template <typename FuncType>
class TDelegate;

template <typename FuncType>
class IBaseDelegateInstance;

template <typename RetType, typename... ArgTypes>
class IBaseDelegateInstance<RetType(ArgTypes...)> : public IDelegateInstance
{
public:
	// Puts a copy of this instance (same object, method and handle) into Target.
	virtual void CreateCopy(TDelegate<RetType(ArgTypes...)>& Target) const = 0;
	// Calls the method; makes no test of its own.
	virtual RetType Execute(ArgTypes... Args) const = 0;
	// Calls the method when safe; returns whether it did.
	virtual bool ExecuteIfSafe(ArgTypes... Args) const = 0;
};
