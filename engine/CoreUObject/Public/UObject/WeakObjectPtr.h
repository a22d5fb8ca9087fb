// A weak object reference: the object's slot in the object array and the serial number of the object.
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

	// The object, or none. Inline: delegates ask it at every call. The slot is held directly (slots
	// never move), so the check is one slot's fields: a slot that was emptied or taken again has
	// another serial number, and a reference to nothing holds a slot that matches no serial number.
	UObject* Get() const { return IsValid() ? ObjectItem->Object : nullptr; }
	// Whether Get yields the object, without reading it: a slot holds an object while its serial
	// number is the one taken.
	bool IsValid() const
	{
		const FUObjectItem& Item = *ObjectItem;
		return Item.SerialNumber == ObjectSerialNumber && !Item.HasAnyFlags(EInternalObjectFlags::PendingKill | EInternalObjectFlags::Unreachable);
	}
	// True when the reference was set and its object is gone.
	bool IsStale() const;
	void Reset()
	{
		ObjectItem = &NoObjectItem;
		ObjectSerialNumber = 0;
	}
	friend bool operator==(const FWeakObjectPtr& A, const FWeakObjectPtr& B)
	{
		return A.ObjectItem == B.ObjectItem && A.ObjectSerialNumber == B.ObjectSerialNumber;
	}

private:
	// What a reference to nothing holds: its serial number is no object's.
	static constexpr FUObjectItem NoObjectItem{nullptr, EInternalObjectFlags::None, -1};
	// The object's slot in the object array, and the serial number the object had there.
	const FUObjectItem* ObjectItem = &NoObjectItem;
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
