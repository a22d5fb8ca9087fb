/*
 * Builds class objects in stages. GetPrivateStaticClassBody makes a bare UClass and queues it for
 * its package; ConstructUClass later runs the class's dependencies, makes sure the class is
 * placed, then adds flags, properties and config name and links the property list. Default objects
 * are made on demand through GetDefaultObject, the base's before the derived one's. Because
 * construct functions can call one another, results are stored and flags set before further calls
 * are made.
 */
#include "UObject/Class.h"

#include "UObject/GCObject.h"
#include "UObject/GeneratedCppIncludes.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObjectInternal.h"

// Structs.

UStruct::~UStruct()
{
	// Only ChildProperties is owned. PropertyLink runs on into the base's properties, which the
	// base deletes itself.
	while (ChildProperties)
	{
		delete std::exchange(ChildProperties, ChildProperties->Next);
	}
}

bool UStruct::IsChildOf(const UStruct* SomeBase) const
{
	if (!SomeBase)
	{
		return false;
	}
	// The walk starts at this struct, so a struct counts as a child of itself.
	for (const UStruct* Struct = this; Struct; Struct = Struct->GetSuperStruct())
	{
		if (Struct == SomeBase)
		{
			return true;
		}
	}
	return false;
}

void UStruct::AddProperty(FProperty* Property)
{
	// Tail points at the link to write, so an empty list needs no case of its own. Appending keeps
	// declaration order, which StaticLink relies on.
	FProperty** Tail = &ChildProperties;
	while (*Tail)
	{
		Tail = &(*Tail)->Next;
	}
	*Tail = Property;
}

void UStruct::StaticLink()
{
	// This struct's own properties in declaration order, then the base's whole list, which stays
	// shared by every struct derived from it.
	FProperty** Link = &PropertyLink;
	// With own properties A and B and a base list of C, the chain becomes A, B, C. The base must
	// be linked first, because its PropertyLink is read once, at the end of this loop.
	for (FProperty* P = ChildProperties; P; P = P->Next)
	{
		*Link = P;
		Link = &P->PropertyLinkNext;
	}
	*Link = SuperStruct ? SuperStruct->PropertyLink : nullptr;
}

// Classes.

UClass::UClass(FName InName, uint32 InSize, uint32 InAlignment, EClassFlags InClassFlags, FName InConfigName, EObjectFlags InFlags,
	ClassConstructorType InClassConstructor, ClassAddReferencedObjectsType InClassAddReferencedObjects)
	: UStruct(InFlags, InName)
{
	PropertiesSize = static_cast<int32>(InSize);
	MinAlignment = static_cast<int32>(InAlignment);
	ClassFlags = InClassFlags;
	ClassConfigName = InConfigName;
	ClassConstructor = InClassConstructor;
	ClassAddReferencedObjects = InClassAddReferencedObjects;
}

void UClass::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UClass* This = static_cast<UClass*>(InThis);
	Collector.AddReferencedObject(This->ClassDefaultObject, This);
	// Super is a local copy, so a collector that nulls the reference it is given leaves
	// SuperStruct as it was.
	UStruct* Super = This->GetSuperStruct();
	Collector.AddReferencedObject(Super, This);
	Collector.AddReferencedObject(This->ClassWithin, This);
}

FName UClass::GetDefaultObjectName() const
{
	return FName(*(FString(TEXT("Default__")) + GetName()));
}

UObject* UClass::GetDefaultObject(bool bCreateIfNeeded)
{
	if (!ClassDefaultObject && bCreateIfNeeded)
	{
		CreateDefaultObject();
	}
	return ClassDefaultObject;
}

UObject* UClass::CreateDefaultObject()
{
	if (UClass* Super = GetSuperClass())
	{
		Super->GetDefaultObject();
	}
	// Tested after the base has its default object, so that one made for this class in the
	// meantime is kept and not replaced.
	if (!ClassDefaultObject)
	{
		// Placing the class sets its outer, which GetOuter() reads below: the default object goes
		// into the same package as its class.
		UObjectInternal::EnsureClassRegistered(this);
		FStaticConstructObjectParameters Params;
		Params.Class = this;
		Params.Outer = GetOuter();
		Params.Name = GetDefaultObjectName();
		Params.SetFlags = RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject;
		ClassDefaultObject = StaticConstructObject_Internal(Params);
	}
	return ClassDefaultObject;
}

void GetPrivateStaticClassBody(const TCHAR* PackageName, const TCHAR* Name, UClass*& ReturnClass, uint32 InSize, uint32 InAlignment, EClassFlags InClassFlags,
	const TCHAR* InConfigName, ClassConstructorType InClassConstructor, ClassAddReferencedObjectsType InClassAddReferencedObjects, UClass* (*InSuperClassFn)(),
	UClass* (*InWithinClassFn)())
{
	ReturnClass = new UClass(FName(Name), InSize, InAlignment, InClassFlags, FName(InConfigName),
		RF_Public | RF_Standalone | RF_Transient | RF_MarkAsNative | RF_MarkAsRootSet, InClassConstructor, InClassAddReferencedObjects);
	// ReturnClass is already set here, so a base function that leads back to this class can find
	// the object.
	UClass* Super = InSuperClassFn();
	// A root class names itself as its base. Null is stored instead, so that walks up the bases
	// end.
	ReturnClass->SetSuperStruct(Super == ReturnClass ? nullptr : Super);
	UClass* Within = InWithinClassFn();
	ReturnClass->ClassWithin = Within ? Within : ReturnClass;
	// Queued last, so a base class first made by the call above stands earlier in the queue.
	UObjectInternal::QueueClassRegistration(ReturnClass, PackageName);
}

// The records of generated code.

namespace CodeGen_Private
{
void ConstructUPackage(UPackage*& OutPackage, const FPackageParams& Params)
{
	if (OutPackage)
	{
		return;
	}
	UPackage* Package = CreatePackage(*FString::FromUtf8(Params.NameUTF8));
	// Set before the singletons run, so that one which asks for this package gets it instead of
	// constructing it again.
	OutPackage = Package;
	for (int32 I = 0; I < Params.NumSingletons; ++I)
	{
		Params.SingletonFuncArray[I]();
	}
	Package->SetPackageFlags(Params.PackageFlags);
	Package->Guid.A = Params.BodyCRC;
	Package->Guid.B = Params.DeclarationsCRC;
}

void ConstructUClass(UClass*& OutClass, const FClassParams& Params)
{
	if (OutClass && OutClass->HasAnyClassFlags(CLASS_Constructed))
	{
		return;
	}
	for (int32 I = 0; I < Params.NumDependencySingletons; ++I)
	{
		Params.DependencySingletonFuncArray[I]();
	}
	UClass* NewClass = Params.ClassNoRegisterFunc();
	OutClass = NewClass;
	// A dependency may have led back here and finished this class already; going on would add its
	// properties twice.
	if (NewClass->HasAnyClassFlags(CLASS_Constructed))
	{
		return;
	}
	UObjectInternal::EnsureClassRegistered(NewClass);
	// CLASS_Constructed is set before the properties are made, since a property's ClassFunc may
	// ask for this very class and must then return early.
	NewClass->ClassFlags |= Params.ClassFlags | CLASS_Constructed;
	UClass* Super = NewClass->GetSuperClass();
	if (Super)
	{
		NewClass->ClassFlags |= Super->ClassFlags & CLASS_Inherit;
	}
	for (int32 I = 0; I < Params.NumProperties; ++I)
	{
		const FPropertyParams& P = *Params.PropertyArray[I];
		const FName PropertyName(*FString::FromUtf8(P.NameUTF8));
		FProperty* Property = nullptr;
		switch (P.Flags)
		{
		case EPropertyGenFlags::Float:
			Property = new FFloatProperty(NewClass, PropertyName, P.ObjectFlags, P.Offset, P.PropertyFlags, P.ArrayDim);
			break;
		case EPropertyGenFlags::Object:
			Property = new FObjectProperty(NewClass, PropertyName, P.ObjectFlags, P.Offset, P.PropertyFlags, P.ArrayDim, P.ClassFunc ? P.ClassFunc() : nullptr);
			break;
		}
		NewClass->AddProperty(Property);
	}
	// The record's own config name wins, then the base's. With neither, the name given when the
	// class object was made stays.
	if (Params.ClassConfigNameUTF8)
	{
		NewClass->ClassConfigName = FName(*FString::FromUtf8(Params.ClassConfigNameUTF8));
	}
	else if (Super)
	{
		NewClass->ClassConfigName = Super->ClassConfigName;
	}
	// Linked after the last AddProperty, because StaticLink chains just the properties present
	// when it runs.
	NewClass->StaticLink();
}
}
