// UObject: the base of every engine object. An object has a class, a name, an outer (the object it
// lives in, none for a package) and flags; it has a slot in the object array, whose serial number
// lets weak references tell it from a later object in the same slot. The engine allocates, constructs
// and destroys every object: its constructor takes its identity from the object initializer that
// the engine made current for it.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UWorld;
class FProperty;

class UObject
{
	DECLARE_CLASS(UObject, UObject, CLASS_Native | CLASS_MatchedSerializers, TEXT("/Script/CoreUObject"))

public:
	// Takes the identity that the current object initializer holds.
	UObject();
	explicit UObject(const FObjectInitializer& ObjectInitializer);
	UObject(const UObject&) = delete;
	virtual ~UObject();

	static const TCHAR* StaticConfigName() { return TEXT("Engine"); }
	// Reports the objects that this one keeps alive beyond its reflected properties.
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	UClass* GetClass() const { return ClassPrivate; }
	UObject* GetOuter() const { return OuterPrivate; }
	FName GetFName() const { return NamePrivate; }
	FString GetName() const { return NamePrivate.ToString(); }
	// "/Package.Object" for an object in a package, "/Package.Outer:Inner" below that.
	FString GetPathName() const;
	// The outermost object, a package.
	UPackage* GetOutermost() const;
	int32 GetUniqueID() const { return InternalIndex; }
	// Gives the object a new name in its outer.
	void Rename(FName NewName);

	EObjectFlags GetFlags() const { return ObjectFlags; }
	bool HasAnyFlags(EObjectFlags Flags) const { return (ObjectFlags & Flags) != RF_NoFlags; }
	void SetFlags(EObjectFlags Flags) { ObjectFlags |= Flags; }
	void ClearFlags(EObjectFlags Flags) { ObjectFlags &= ~Flags; }
	bool HasAnyInternalFlags(EInternalObjectFlags Flags) const;
	// True for the class default object and other templates.
	bool IsTemplate() const { return HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject); }

	// Root-set objects are never collected.
	void AddToRoot();
	void RemoveFromRoot();
	bool IsRooted() const { return HasAnyInternalFlags(EInternalObjectFlags::RootSet); }
	// Flags the object as destroyed: weak references stop yielding it and the next collection frees it.
	void MarkPendingKill();
	bool IsPendingKill() const { return HasAnyInternalFlags(EInternalObjectFlags::PendingKill); }

	// True when the object's class is SomeBase or derives from it (defined with UClass).
	bool IsA(const UClass* SomeBase) const;
	template <class T>
	bool IsA() const
	{
		return IsA(T::StaticClass());
	}

	// The world this object is in, if any.
	virtual UWorld* GetWorld() const;
	// Called by the engine after the constructor has run, with subobjects made.
	virtual void PostInitProperties() {}
	// Called once before the object is destroyed.
	virtual void BeginDestroy() {}

	// Makes a default subobject of the object under construction (see FObjectInitializer).
	UObject* CreateDefaultSubobject(FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient);
	template <class TReturnType>
	TReturnType* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		UClass* ReturnType = TReturnType::StaticClass();
		return static_cast<TReturnType*>(CreateDefaultSubobject(SubobjectName, ReturnType, ReturnType, true, bTransient));
	}

protected:
	// Identity for the object system's own bootstrap objects (class objects), made without an initializer.
	UObject(EObjectFlags InFlags, FName InName);

private:
	friend class UClass;
	friend class FUObjectArray;
	friend void DeferredRegisterClass(UClass* Class);

	void Register();

	EObjectFlags ObjectFlags = RF_NoFlags;
	int32 InternalIndex = INDEX_NONE;
	UClass* ClassPrivate = nullptr;
	FName NamePrivate;
	UObject* OuterPrivate = nullptr;
};

template <class T>
inline T* Cast(UObject* Object)
{
	return Object && Object->IsA<T>() ? static_cast<T*>(Object) : nullptr;
}
template <class T>
inline const T* Cast(const UObject* Object)
{
	return Object && Object->IsA<T>() ? static_cast<const T*>(Object) : nullptr;
}

// Classes and object creation come with every object.
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"
