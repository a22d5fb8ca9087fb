// Fields, structs and classes. A class object describes a reflected class: its base, size, flags,
// configuration name, the hook that runs its constructor, its own reflected properties in
// declaration order, and its default object, made on demand after its base's.
#pragma once

#include "UObject/Object.h"
#include "UObject/PropertyTypes.h"

class UField : public UObject
{
	DECLARE_CLASS(UField, UObject, CLASS_Native | CLASS_MatchedSerializers | CLASS_Abstract, TEXT("/Script/CoreUObject"))
public:
	using UObject::UObject;
	UField* Next = nullptr;
};

class UStruct : public UField
{
	DECLARE_CLASS(UStruct, UField, CLASS_Native | CLASS_MatchedSerializers, TEXT("/Script/CoreUObject"))
public:
	using UField::UField;
	~UStruct() override;

	UStruct* GetSuperStruct() const { return SuperStruct; }
	void SetSuperStruct(UStruct* Super) { SuperStruct = Super; }
	// True when this is SomeBase or derives from it.
	bool IsChildOf(const UStruct* SomeBase) const;
	// Appends Property to the end of the struct's own list.
	void AddProperty(FProperty* Property);
	// The struct's own properties, in declaration order.
	FProperty* ChildProperties = nullptr;
	// Every property: the struct's own, then its base's; built by StaticLink.
	FProperty* PropertyLink = nullptr;
	int32 PropertiesSize = 0;
	int32 MinAlignment = 1;

	// Builds the whole property list; the base must be linked first.
	void StaticLink();

private:
	UStruct* SuperStruct = nullptr;
};

using ClassConstructorType = void (*)(const FObjectInitializer&);
using ClassAddReferencedObjectsType = void (*)(UObject*, FReferenceCollector&);

class UClass : public UStruct
{
	DECLARE_CLASS(UClass, UStruct, CLASS_Native | CLASS_MatchedSerializers, TEXT("/Script/CoreUObject"))
public:
	using UStruct::UStruct;
	// A class object made at static start-up or on first use, before the object system runs.
	UClass(FName InName, uint32 InSize, uint32 InAlignment, EClassFlags InClassFlags, FName InConfigName, EObjectFlags InFlags,
		ClassConstructorType InClassConstructor, ClassAddReferencedObjectsType InClassAddReferencedObjects);

	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	UClass* GetSuperClass() const { return static_cast<UClass*>(GetSuperStruct()); }
	bool HasAnyClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) != CLASS_None; }
	bool HasAllClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) == Flags; }
	FName GetConfigName() const { return ClassConfigName; }
	// The class default object; made (after the base class's) when asked to and missing.
	UObject* GetDefaultObject(bool bCreateIfNeeded = true);
	template <class T>
	T* GetDefaultObject()
	{
		return static_cast<T*>(GetDefaultObject(true));
	}
	// The name of the default object: "Default__" and the class name.
	FName GetDefaultObjectName() const;

	EClassFlags ClassFlags = CLASS_None;
	ClassConstructorType ClassConstructor = nullptr;
	ClassAddReferencedObjectsType ClassAddReferencedObjects = nullptr;
	UClass* ClassWithin = nullptr;
	FName ClassConfigName;
	UObject* ClassDefaultObject = nullptr;

private:
	UObject* CreateDefaultObject();
};

// The exact class first, inline: most casts ask for the class the object has. The walk up the
// bases is for the rest.
inline bool UObject::IsA(const UClass* SomeBase) const
{
	return ClassPrivate == SomeBase ? SomeBase != nullptr : ClassPrivate && ClassPrivate->IsChildOf(SomeBase);
}

template <class T>
void InternalConstructor(const FObjectInitializer& X);

// Makes the class object of a native class and hands it to the object system; Out holds it
// before the base-class accessor is called, so a nested request returns the class under creation.
void GetPrivateStaticClassBody(const TCHAR* PackageName, const TCHAR* Name, UClass*& ReturnClass, uint32 InSize, uint32 InAlignment, EClassFlags InClassFlags,
	const TCHAR* InConfigName, ClassConstructorType InClassConstructor, ClassAddReferencedObjectsType InClassAddReferencedObjects, UClass* (*InSuperClassFn)(),
	UClass* (*InWithinClassFn)());
