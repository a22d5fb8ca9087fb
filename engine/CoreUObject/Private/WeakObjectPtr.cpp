#include "UObject/WeakObjectPtr.h"

FWeakObjectPtr& FWeakObjectPtr::operator=(const UObject* Object)
{
	if (Object)
	{
		ObjectIndex = Object->GetUniqueID();
		ObjectSerialNumber = GUObjectArray.IndexToObject(ObjectIndex)->SerialNumber;
	}
	else
	{
		Reset();
	}
	return *this;
}

bool FWeakObjectPtr::IsStale() const
{
	return ObjectSerialNumber != 0 && Get() == nullptr;
}
