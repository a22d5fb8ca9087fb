// Delegates: a TDelegate owns at most one delegate instance, which holds the object, the method and
// a handle. A raw instance holds a plain pointer; a UObject instance (from CoreUObject) holds a weak
// reference and is safe to execute only while the object lives. Copying a delegate copies its
// instance, handle included; a delegate destroys its own instance and nothing else.
#pragma once

#include "CoreTypes.h"
#include "Logging/LogMacros.h"

#include <type_traits>
#include <utility>

// A process-wide unique, non-zero number for a delegate instance; 0 means "none".
class FDelegateHandle
{
public:
	enum EGenerateNewHandleType { GenerateNewHandle };

	FDelegateHandle() = default;
	explicit FDelegateHandle(EGenerateNewHandleType) : ID(GenerateNewID()) {}

	bool IsValid() const { return ID != 0; }
	uint64 GetID() const { return ID; }
	void Reset() { ID = 0; }
	friend bool operator==(const FDelegateHandle& A, const FDelegateHandle& B) { return A.ID == B.ID; }
	friend bool operator!=(const FDelegateHandle& A, const FDelegateHandle& B) { return A.ID != B.ID; }

private:
	// Atomic, and skips 0 when the counter wraps.
	static uint64 GenerateNewID();
	uint64 ID = 0;
};

class IDelegateInstance
{
public:
	virtual ~IDelegateInstance() = default;
	virtual FDelegateHandle GetHandle() const = 0;
	// True while calling the method is allowed (the object still lives, for weak instances).
	virtual bool IsSafeToExecute() const = 0;
};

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

template <bool bConst, class Class, typename FuncType>
struct TMemFunPtrType;
template <class Class, typename RetType, typename... ArgTypes>
struct TMemFunPtrType<false, Class, RetType(ArgTypes...)> { using Type = RetType (Class::*)(ArgTypes...); };
template <class Class, typename RetType, typename... ArgTypes>
struct TMemFunPtrType<true, Class, RetType(ArgTypes...)> { using Type = RetType (Class::*)(ArgTypes...) const; };

// Calls a method through a plain object pointer.
template <bool bConst, class UserClass, typename FuncType>
class TBaseRawMethodDelegateInstance;

template <bool bConst, class UserClass, typename RetType, typename... ArgTypes>
class TBaseRawMethodDelegateInstance<bConst, UserClass, RetType(ArgTypes...)> : public IBaseDelegateInstance<RetType(ArgTypes...)>
{
public:
	using FMethodPtr = typename TMemFunPtrType<bConst, UserClass, RetType(ArgTypes...)>::Type;
	using FUserPtr = std::conditional_t<bConst, const UserClass*, UserClass*>;

	TBaseRawMethodDelegateInstance(FUserPtr InUserObject, FMethodPtr InMethodPtr)
		: UserObject(InUserObject), MethodPtr(InMethodPtr), Handle(FDelegateHandle::GenerateNewHandle) {}

	FDelegateHandle GetHandle() const override { return Handle; }
	bool IsSafeToExecute() const override { return UserObject != nullptr; }
	void CreateCopy(TDelegate<RetType(ArgTypes...)>& Target) const override { Target.SetInstance(new TBaseRawMethodDelegateInstance(*this)); }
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
			if (Other.Instance) { Other.Instance->CreateCopy(*this); }
			else { Unbind(); }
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
	void Unbind()
	{
		delete std::exchange(Instance, nullptr);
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
	FInstance* Instance = nullptr;
};
