// Reflected properties: a named, flagged member of a class at a fixed offset. The engine adds the
// flags that follow from a property's kind itself when it builds one.
#pragma once

#include "UObject/Object.h"

class UStruct;

class FProperty
{
public:
	FProperty(UStruct* InOwner, FName InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags, int32 InArrayDim);
	virtual ~FProperty() = default;

	FName GetFName() const { return NamePrivate; }
	EPropertyFlags GetPropertyFlags() const { return PropertyFlags; }
	bool HasAnyPropertyFlags(EPropertyFlags Flags) const { return (PropertyFlags & Flags) != CPF_None; }
	bool HasAllPropertyFlags(EPropertyFlags Flags) const { return (PropertyFlags & Flags) == Flags; }
	EObjectFlags GetFlags() const { return FlagsPrivate; }
	int32 GetOffset() const { return Offset; }
	int32 GetArrayDim() const { return ArrayDim; }
	UStruct* GetOwnerStruct() const { return Owner; }
	// The property's value inside Container (an object of the owning class).
	void* ContainerPtrToValuePtr(void* Container) const { return static_cast<uint8*>(Container) + Offset; }
	const void* ContainerPtrToValuePtr(const void* Container) const { return static_cast<const uint8*>(Container) + Offset; }

	// The next property of the owner's own list.
	FProperty* Next = nullptr;
	// The next property of the class's whole list, its bases' included.
	FProperty* PropertyLinkNext = nullptr;

private:
	UStruct* Owner;
	FName NamePrivate;
	EObjectFlags FlagsPrivate;
	int32 Offset;
	EPropertyFlags PropertyFlags;
	int32 ArrayDim;
};

class FFloatProperty : public FProperty
{
public:
	FFloatProperty(UStruct* InOwner, FName InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags, int32 InArrayDim);
	float GetPropertyValue(const void* Container) const { return *static_cast<const float*>(ContainerPtrToValuePtr(Container)); }
};

class FObjectProperty : public FProperty
{
public:
	FObjectProperty(
		UStruct* InOwner, FName InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags, int32 InArrayDim, UClass* InPropertyClass);
	UClass* PropertyClass;
	UObject*& GetObjectReference(void* Container) const { return *static_cast<UObject**>(ContainerPtrToValuePtr(Container)); }
	UObject* GetObjectPropertyValue(const void* Container) const { return *static_cast<UObject* const*>(ContainerPtrToValuePtr(Container)); }
};

template <class T>
T* CastField(FProperty* Property)
{
	return dynamic_cast<T*>(Property);
}
