/*
 * Ties an object's lifetime to two registries: the global object array, whose slot holds its
 * internal flags, and the index by outer and name. Construction copies flags, class, name and
 * outer from the thread's current FObjectInitializer, takes a slot, then enters the index;
 * destruction leaves in the reverse order. Root-set and pending-kill marks live in the slot, so
 * they are reached through InternalIndex.
 */
#include "UObject/Object.h"

#include "UObject/Class.h"
#include "UObject/GCObject.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"
#include "UObjectHash.h"

UObject::UObject() : UObject(FObjectInitializer::Get())
{
}

UObject::UObject(const FObjectInitializer& ObjectInitializer)
	: ObjectFlags(ObjectInitializer.GetFlags()), ClassPrivate(ObjectInitializer.GetClass()), NamePrivate(ObjectInitializer.GetName()),
	  OuterPrivate(ObjectInitializer.GetOuter())
{
	// The default constructor takes whatever initializer is innermost on the thread; an object
	// made directly inside another's constructor would otherwise take on that object's name and
	// outer.
	checkf(ObjectInitializer.GetObj() == this, TEXT("An object was constructed with another object's initializer (%s)"), *NamePrivate.ToString());
	Register();
}

UObject::UObject(EObjectFlags InFlags, FName InName) : ObjectFlags(InFlags), NamePrivate(InName)
{
	Register();
}

// The slot comes first because the root and native marks are written into it; hashing comes last
// and reads the outer and name the constructors have set.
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
	UObjectInternal::HashObject(this);
}

UObject::~UObject()
{
	UObjectInternal::UnhashObject(this);
	GUObjectArray.FreeIndex(InternalIndex);
}

void UObject::Rename(FName NewName)
{
	// The entry is looked up by the current name, so it must go before the name changes, or it
	// would stay behind under the old key.
	UObjectInternal::UnhashObject(this);
	NamePrivate = NewName;
	UObjectInternal::HashObject(this);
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
	// For C inside B inside package /Game/A this gives "/Game/A", then "/Game/A.B", then
	// "/Game/A.B:C".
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
	// The cast is unchecked and relies on the outer chain ending in a package; an object without
	// an outer returns itself.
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
