// The delegate instances that Core makes: a method called through a plain object pointer.
#pragma once

#include "Delegates/DelegateInstanceInterface.h"
#include "Delegates/IDelegateInstance.h"

#include <type_traits>

// Turns a signature into a method pointer type, and wraps an object pointer with such a method
// pointer as an instance that a TDelegate can hold. BindRaw reaches the constructor through
// Emplace, and Execute then calls through both pointers. The object is neither owned nor tracked,
// so it must outlive the calls made through it.
template <bool bConst, class Class, typename FuncType>
struct TMemFunPtrType;
template <class Class, typename RetType, typename... ArgTypes>
struct TMemFunPtrType<false, Class, RetType(ArgTypes...)>
{
	using Type = RetType (Class::*)(ArgTypes...);
};
template <class Class, typename RetType, typename... ArgTypes>
struct TMemFunPtrType<true, Class, RetType(ArgTypes...)>
{
	using Type = RetType (Class::*)(ArgTypes...) const;
};

// Calls a method through a plain object pointer.
template <bool bConst, class UserClass, typename FuncType>
class TBaseRawMethodDelegateInstance;

template <bool bConst, class UserClass, typename RetType, typename... ArgTypes>
class TBaseRawMethodDelegateInstance<bConst, UserClass, RetType(ArgTypes...)> : public IBaseDelegateInstance<RetType(ArgTypes...)>
{
public:
	using FMethodPtr = typename TMemFunPtrType<bConst, UserClass, RetType(ArgTypes...)>::Type;
	using FUserPtr = std::conditional_t<bConst, const UserClass*, UserClass*>;

	// Draws a fresh handle, so two bindings of the same object and method still differ by handle.
	TBaseRawMethodDelegateInstance(FUserPtr InUserObject, FMethodPtr InMethodPtr)
		: UserObject(InUserObject), MethodPtr(InMethodPtr), Handle(FDelegateHandle::GenerateNewHandle)
	{
	}

	FDelegateHandle GetHandle() const override { return Handle; }
	bool IsSafeToExecute() const override { return UserObject != nullptr; }
	// The implicit copy constructor runs here, which carries the handle over. Emplace destroys
	// what Target holds first, so this instance must not be Target's own.
	void CreateCopy(TDelegate<RetType(ArgTypes...)>& Target) const override { Target.template Emplace<TBaseRawMethodDelegateInstance>(*this); }
	RetType Execute(ArgTypes... Args) const override { return (UserObject->*MethodPtr)(Args...); }
	bool ExecuteIfSafe(ArgTypes... Args) const override
	{
		(UserObject->*MethodPtr)(Args...);
		return true;
	}

private:
	FUserPtr UserObject;
	FMethodPtr MethodPtr;
	FDelegateHandle Handle;
};
