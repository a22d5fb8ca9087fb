// The delegate instance that calls a method of an engine object through a weak reference: it is
// safe to execute only while the object lives, and it never keeps the object alive.
#pragma once

#include "Delegates/Delegate.h"
#include "UObject/WeakObjectPtr.h"

template <bool bConst, class UserClass, typename RetType, typename... ArgTypes>
class TBaseUObjectMethodDelegateInstance<bConst, UserClass, RetType(ArgTypes...)> : public IBaseDelegateInstance<RetType(ArgTypes...)>
{
public:
	using FMethodPtr = typename TMemFunPtrType<bConst, UserClass, RetType(ArgTypes...)>::Type;

	TBaseUObjectMethodDelegateInstance(UserClass* InUserObject, FMethodPtr InMethodPtr)
		: UserObject(InUserObject), BoundObject(InUserObject), MethodPtr(InMethodPtr), Handle(FDelegateHandle::GenerateNewHandle)
	{
	}

	FDelegateHandle GetHandle() const override { return Handle; }
	bool IsSafeToExecute() const override { return UserObject.IsValid(); }
	void CreateCopy(TDelegate<RetType(ArgTypes...)>& Target) const override { Target.template Emplace<TBaseUObjectMethodDelegateInstance>(*this); }

	// Resolves the weak reference and calls the method; the caller has checked IsSafeToExecute.
	RetType Execute(ArgTypes... Args) const override
	{
		UserClass* Object = UserObject.Get();
		checkf(Object, TEXT("Execute on a delegate whose object is gone"));
		return (Object->*MethodPtr)(Args...);
	}
	bool ExecuteIfSafe(ArgTypes... Args) const override
	{
		if (UserObject.IsValid())
		{
			(BoundObject->*MethodPtr)(Args...);
			return true;
		}
		return false;
	}

private:
	TWeakObjectPtr<UserClass> UserObject;
	// The object as bound, called only while the weak reference yields it (and so is this object):
	// the call need not wait for the object array's lookup.
	UserClass* BoundObject;
	FMethodPtr MethodPtr;
	FDelegateHandle Handle;
};
