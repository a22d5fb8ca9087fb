#include "UObject/Object.h"

#include "UObject/Class.h"
#include "UObject/GCObject.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"

UObject::UObject() : UObject(FObjectInitializer::Get())
{
}

UObject::UObject(const FObjectInitializer& ObjectInitializer)
	: ObjectFlags(ObjectInitializer.GetFlags()),
	  ClassPrivate(ObjectInitializer.GetClass()),
	  NamePrivate(ObjectInitializer.GetName()),
	  OuterPrivate(ObjectInitializer.GetOuter())
{
	checkf(ObjectInitializer.GetObj() == this, TEXT("An object was constructed with another object's initializer (%s)"), *NamePrivate.ToString());
	Register();
}

UObject::UObject(EObjectFlags InFlags, FName InName) : ObjectFlags(InFlags), NamePrivate(InName)
{
	Register();
}

void UObject::Register()
{
	InternalIndex = GUObjectArray.AllocateIndex(this);
	if (HasAnyFlags(RF_MarkAsRootSet))
	{
		ClearFlags(RF_MarkAsRootSet);
		AddToRoot();
	}
	if (HasAnyFlags(RF_MarkAsNative))
	{
		GUObjectArray.IndexToObject(InternalIndex)->SetFlags(EInternalObjectFlags::Native);
	}
}

UObject::~UObject()
{
	GUObjectArray.FreeIndex(InternalIndex);
}

void UObject::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	(void)InThis;
	(void)Collector;
}

FString UObject::GetPathName() const
{
	if (!OuterPrivate)
	{
		return GetName();
	}
	FString Path = OuterPrivate->GetPathName();
	// A package's members follow a dot; anything deeper follows a colon.
	Path += (OuterPrivate->GetOuter() == nullptr) ? TEXT(".") : TEXT(":");
	return Path + GetName();
}

UPackage* UObject::GetOutermost() const
{
	const UObject* Top = this;
	while (Top->GetOuter())
	{
		Top = Top->GetOuter();
	}
	return static_cast<UPackage*>(const_cast<UObject*>(Top));
}

bool UObject::HasAnyInternalFlags(EInternalObjectFlags Flags) const
{
	const FUObjectItem* Item = GUObjectArray.IndexToObject(InternalIndex);
	return Item && Item->HasAnyFlags(Flags);
}

void UObject::AddToRoot()
{
	GUObjectArray.IndexToObject(InternalIndex)->SetFlags(EInternalObjectFlags::RootSet);
}

void UObject::RemoveFromRoot()
{
	GUObjectArray.IndexToObject(InternalIndex)->ClearFlags(EInternalObjectFlags::RootSet);
}

void UObject::MarkPendingKill()
{
	GUObjectArray.IndexToObject(InternalIndex)->SetFlags(EInternalObjectFlags::PendingKill);
}

bool UObject::IsA(const UClass* SomeBase) const
{
	return ClassPrivate && ClassPrivate->IsChildOf(SomeBase);
}

UWorld* UObject::GetWorld() const
{
	return OuterPrivate ? OuterPrivate->GetWorld() : nullptr;
}

UObject* UObject::CreateDefaultSubobject(FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient)
{
	FObjectInitializer* Current = FObjectInitializer::GetCurrent();
	checkf(Current && Current->GetObj() == this, TEXT("Subobjects can only be created in the constructor of their owner (%s)"), *SubobjectFName.ToString());
	return Current->CreateDefaultSubobject(this, SubobjectFName, ReturnType, ClassToCreateByDefault, bIsRequired, bIsTransient);
}

// The object array.

FUObjectArray& GetUObjectArray()
{
	// Never destroyed: objects live until the process ends, as do holders that refer to them.
	static FUObjectArray* Array = new FUObjectArray;
	return *Array;
}

int32 FUObjectArray::AllocateIndex(UObject* Object)
{
	int32 Index;
	if (!FreeIndices.empty())
	{
		Index = FreeIndices.back();
		FreeIndices.pop_back();
	}
	else
	{
		Index = static_cast<int32>(Items.size());
		Items.emplace_back();
	}
	FUObjectItem& Item = Items[static_cast<SIZE_T>(Index)];
	Item.Object = Object;
	Item.Flags = EInternalObjectFlags::None;
	Item.SerialNumber = NextSerialNumber++;
	++LiveObjects;
	return Index;
}

void FUObjectArray::FreeIndex(int32 Index)
{
	FUObjectItem* Item = IndexToObject(Index);
	if (!Item || !Item->Object)
	{
		return;
	}
	Item->Object = nullptr;
	Item->Flags = EInternalObjectFlags::None;
	FreeIndices.push_back(Index);
	--LiveObjects;
}

FUObjectItem* FUObjectArray::IndexToObject(int32 Index)
{
	return (Index >= 0 && Index < GetObjectArrayNum()) ? &Items[static_cast<SIZE_T>(Index)] : nullptr;
}

// Weak references.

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

UObject* FWeakObjectPtr::Get() const
{
	const FUObjectItem* Item = GUObjectArray.IndexToObject(ObjectIndex);
	if (!Item || !Item->Object || Item->SerialNumber != ObjectSerialNumber ||
		Item->HasAnyFlags(EInternalObjectFlags::PendingKill | EInternalObjectFlags::Unreachable))
	{
		return nullptr;
	}
	return Item->Object;
}

bool FWeakObjectPtr::IsStale() const
{
	return ObjectSerialNumber != 0 && Get() == nullptr;
}
