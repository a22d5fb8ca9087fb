// Delegates: a TDelegate owns at most one delegate instance, which holds the object, the method and
// a handle. A raw instance holds a plain pointer; a UObject instance (from CoreUObject) holds a weak
// reference and is safe to execute only while the object lives. Copying a delegate copies its
// instance, handle included; a delegate destroys its own instance and nothing else.
#pragma once

#include "CoreTypes.h"
#include "Delegates/DelegateInstanceInterface.h"
#include "Delegates/DelegateInstancesImpl.h"
#include "Delegates/IDelegateInstance.h"
#include "Misc/AssertionMacros.h"

#include <utility>

// Defined by CoreUObject: calls a method through a weak object reference.
template <bool bConst, class UserClass, typename FuncType>
class TBaseUObjectMethodDelegateInstance;

template <typename RetType, typename... ArgTypes>
class TDelegate<RetType(ArgTypes...)>
{
public:
	using FInstance = IBaseDelegateInstance<RetType(ArgTypes...)>;
	template <class UserClass>
	using TMethodPtr = typename TMemFunPtrType<false, UserClass, RetType(ArgTypes...)>::Type;
	template <class UserClass>
	using TConstMethodPtr = typename TMemFunPtrType<true, UserClass, RetType(ArgTypes...)>::Type;

	TDelegate() = default;
	~TDelegate() { Unbind(); }
	TDelegate(const TDelegate& Other) { *this = Other; }
	TDelegate(TDelegate&& Other) noexcept : Instance(std::exchange(Other.Instance, nullptr)) {}
	TDelegate& operator=(const TDelegate& Other)
	{
		if (this != &Other)
		{
			if (Other.Instance)
			{
				Other.Instance->CreateCopy(*this);
			}
			else
			{
				Unbind();
			}
		}
		return *this;
	}
	TDelegate& operator=(TDelegate&& Other) noexcept
	{
		if (this != &Other)
		{
			Unbind();
			Instance = std::exchange(Other.Instance, nullptr);
		}
		return *this;
	}

	template <class UserClass>
	static TDelegate CreateRaw(UserClass* Object, TMethodPtr<UserClass> Method)
	{
		TDelegate Result;
		Result.BindRaw(Object, Method);
		return Result;
	}
	template <class UserClass>
	void BindRaw(UserClass* Object, TMethodPtr<UserClass> Method)
	{
		SetInstance(new TBaseRawMethodDelegateInstance<false, UserClass, RetType(ArgTypes...)>(Object, Method));
	}
	template <class UserClass>
	static TDelegate CreateUObject(UserClass* Object, TMethodPtr<UserClass> Method)
	{
		TDelegate Result;
		Result.BindUObject(Object, Method);
		return Result;
	}
	template <class UserClass>
	void BindUObject(UserClass* Object, TMethodPtr<UserClass> Method)
	{
		SetInstance(new TBaseUObjectMethodDelegateInstance<false, UserClass, RetType(ArgTypes...)>(Object, Method));
	}

	// Destroys the instance held, if any, and takes NewInstance.
	void SetInstance(FInstance* NewInstance)
	{
		Unbind();
		Instance = NewInstance;
	}
	void Unbind() { delete std::exchange(Instance, nullptr); }

	// True when an instance is held and it is safe to execute.
	bool IsBound() const { return Instance && Instance->IsSafeToExecute(); }
	FDelegateHandle GetHandle() const { return Instance ? Instance->GetHandle() : FDelegateHandle(); }
	FInstance* GetDelegateInstance() const { return Instance; }

	// Calls the method; the delegate must be bound.
	RetType Execute(ArgTypes... Args) const
	{
		checkf(Instance, TEXT("Execute on an unbound delegate"));
		return Instance->Execute(Args...);
	}
	// Calls the method when bound and safe; returns whether it did.
	bool ExecuteIfBound(ArgTypes... Args) const { return Instance && Instance->ExecuteIfSafe(Args...); }

private:
	FInstance* Instance = nullptr;
};
