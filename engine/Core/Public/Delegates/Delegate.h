// Delegates: a TDelegate owns at most one delegate instance, which holds the object, the method and
// a handle. A raw instance holds a plain pointer; a UObject instance (from CoreUObject) holds a weak
// reference and is safe to execute only while the object lives. Copying a delegate copies its
// instance, handle included; a delegate destroys its own instance and nothing else. The instances
// that binding makes live inside the delegate (no allocation, and a call reaches the instance
// without following another pointer); an instance handed over with SetInstance lives on the heap.
#pragma once

#include "CoreTypes.h"
#include "Delegates/DelegateInstanceInterface.h"
#include "Delegates/DelegateInstancesImpl.h"
#include "Delegates/IDelegateInstance.h"
#include "Misc/AssertionMacros.h"

#include <cstddef>
#include <new>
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

	// Not defaulted: the inline storage is left uninitialised until an instance is made in it.
	TDelegate() noexcept {}
	~TDelegate() { Unbind(); }
	TDelegate(const TDelegate& Other) { *this = Other; }
	TDelegate(TDelegate&& Other) noexcept { TakeFrom(Other); }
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
			TakeFrom(Other);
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
		Emplace<TBaseRawMethodDelegateInstance<false, UserClass, RetType(ArgTypes...)>>(Object, Method);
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
		Emplace<TBaseUObjectMethodDelegateInstance<false, UserClass, RetType(ArgTypes...)>>(Object, Method);
	}

	// Destroys the instance held, if any, and takes NewInstance (made with new).
	void SetInstance(FInstance* NewInstance)
	{
		Unbind();
		Instance = NewInstance;
	}
	// Destroys the instance held, if any, and makes a TInstance from Args in its place: inside the
	// delegate when it fits, else on the heap.
	template <class TInstance, typename... TArgs>
	void Emplace(TArgs&&... Args)
	{
		Unbind();
		if constexpr (sizeof(TInstance) <= InlineBytes && alignof(TInstance) <= InlineAlignment)
		{
			Instance = ::new (static_cast<void*>(InlineStorage)) TInstance(std::forward<TArgs>(Args)...);
			bInline = true;
		}
		else
		{
			Instance = new TInstance(std::forward<TArgs>(Args)...);
		}
	}
	void Unbind()
	{
		FInstance* Old = std::exchange(Instance, nullptr);
		if (std::exchange(bInline, false))
		{
			Old->~FInstance();
		}
		else
		{
			delete Old;
		}
	}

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
	// Room for an object pointer, a weak reference, a method pointer and a handle behind the table.
	static constexpr SIZE_T InlineBytes = 64;
	static constexpr SIZE_T InlineAlignment = alignof(std::max_align_t);

	// Moves Other's instance here (this holds none): a heap instance by its pointer, one inside
	// Other by a copy, Other's then destroyed.
	void TakeFrom(TDelegate& Other) noexcept
	{
		if (Other.bInline)
		{
			Other.Instance->CreateCopy(*this);
			Other.Unbind();
		}
		else
		{
			Instance = std::exchange(Other.Instance, nullptr);
		}
	}

	FInstance* Instance = nullptr;
	bool bInline = false;
	alignas(InlineAlignment) unsigned char InlineStorage[InlineBytes];
};
