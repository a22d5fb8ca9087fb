/*
 * Refers to an object by array slot and serial number, so a reused slot is told apart.
 */
#include "UObject/WeakObjectPtr.h"

FWeakObjectPtr& FWeakObjectPtr::operator=(const UObject* Object)
{
	if (Object)
	{
		ObjectItem = GUObjectArray.IndexToObject(Object->GetUniqueID());
		ObjectSerialNumber = ObjectItem->SerialNumber;
	}
	else
	{
		Reset();
	}
	return *this;
}

bool FWeakObjectPtr::IsStale() const
{
	// Serial number 0 counts as unset, not stale.
	return ObjectSerialNumber != 0 && Get() == nullptr;
}
