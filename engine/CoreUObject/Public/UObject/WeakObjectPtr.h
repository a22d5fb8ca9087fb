// A weak object reference: an index into the object array and the serial number of the object.
// It yields the object only while that object lives and is neither pending kill nor unreachable;
// it never keeps an object alive and never touches freed memory.
#pragma once

#include "UObject/Object.h"
#include "UObject/UObjectArray.h"

class FWeakObjectPtr
{
public:
	FWeakObjectPtr() = default;
	FWeakObjectPtr(const UObject* Object) { *this = Object; }
	FWeakObjectPtr& operator=(const UObject* Object);

	// The object, or none. Inline: delegates ask it at every call.
	UObject* Get() const
	{
		const FUObjectItem* Item = GUObjectArray.IndexToObject(ObjectIndex);
		if (!Item || !Item->Object || Item->SerialNumber != ObjectSerialNumber ||
			Item->HasAnyFlags(EInternalObjectFlags::PendingKill | EInternalObjectFlags::Unreachable))
		{
			return nullptr;
		}
		return Item->Object;
	}
	bool IsValid() const { return Get() != nullptr; }
	// True when the reference was set and its object is gone.
	bool IsStale() const;
	void Reset()
	{
		ObjectIndex = INDEX_NONE;
		ObjectSerialNumber = 0;
	}
	friend bool operator==(const FWeakObjectPtr& A, const FWeakObjectPtr& B)
	{
		return A.ObjectIndex == B.ObjectIndex && A.ObjectSerialNumber == B.ObjectSerialNumber;
	}

private:
	int32 ObjectIndex = INDEX_NONE;
	int32 ObjectSerialNumber = 0;
};

template <class T>
class TWeakObjectPtr
{
public:
	TWeakObjectPtr() = default;
	TWeakObjectPtr(const T* Object) : Weak(Object) {}
	T* Get() const { return static_cast<T*>(Weak.Get()); }
	bool IsValid() const { return Weak.IsValid(); }
	bool IsStale() const { return Weak.IsStale(); }
	void Reset() { Weak.Reset(); }
	T* operator->() const { return Get(); }
	explicit operator bool() const { return IsValid(); }
	friend bool operator==(const TWeakObjectPtr& A, const TWeakObjectPtr& B) { return A.Weak == B.Weak; }

private:
	FWeakObjectPtr Weak;
};
