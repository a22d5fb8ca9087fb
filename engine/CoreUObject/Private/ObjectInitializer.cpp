/*
 * Carries the identity of an object under construction and decides which class each of its default
 * subobjects gets. An initializer sits on the thread's stack for exactly its own lifetime, which
 * is how constructors without a parameter find it. Overrides recorded before a subobject is
 * requested can replace its class or suppress it.
 */
#include "UObject/ObjectInitializer.h"

#include "Misc/AssertionMacros.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectThreadContext.h"

void FObjectInitializer::FOverrides::Add(FName Name, UClass* Class)
{
	for (FOverride& Override : Overrides)
	{
		if (Override.Name == Name)
		{
			// One entry per name: the latest override wins.
			Override.Class = Class;
			return;
		}
	}
	Overrides.push_back({Name, Class});
}

const FObjectInitializer::FOverrides::FOverride* FObjectInitializer::FOverrides::Find(FName Name) const
{
	for (const FOverride& Override : Overrides)
	{
		if (Override.Name == Name)
		{
			return &Override;
		}
	}
	return nullptr;
}

FObjectInitializer::FObjectInitializer(UObject* InObj, UClass* InClass, FName InName, UObject* InOuter, EObjectFlags InFlags, const FOverrides* InOverrides)
	: Obj(InObj), Class(InClass), Name(InName), Outer(InOuter), Flags(InFlags)
{
	if (InOverrides)
	{
		// Works on a copy, so overrides added during construction do not reach the caller's set.
		SubobjectOverrides = *InOverrides;
	}
	FUObjectThreadContext::Get().PushInitializer(this);
}

FObjectInitializer::~FObjectInitializer()
{
	FUObjectThreadContext::Get().PopInitializer(this);
}

FObjectInitializer* FObjectInitializer::GetCurrent()
{
	return FUObjectThreadContext::Get().TopInitializer();
}

FObjectInitializer& FObjectInitializer::Get()
{
	FObjectInitializer* Current = GetCurrent();
	checkf(Current, TEXT("No object initializer found during construction."));
	return *Current;
}

const FObjectInitializer& FObjectInitializer::DoNotCreateDefaultSubobject(FName SubobjectName) const
{
	// A null class is an entry of its own meaning "do not create", distinct from having no entry.
	// Returning the initializer lets calls be chained.
	SubobjectOverrides.Add(SubobjectName, nullptr);
	return *this;
}

UObject* FObjectInitializer::CreateDefaultSubobject(
	UObject* InOuter, FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient) const
{
	checkf(
		FUObjectThreadContext::Get().IsInConstructor > 0, TEXT("Subobjects cannot be created outside of object constructors (%s)"), *SubobjectFName.ToString());
	// The default class stands unless an override applies. A null override skips an optional
	// subobject but is ignored for a required one; an override that does not derive from
	// ReturnType is ignored too.
	UClass* ClassToCreate = ClassToCreateByDefault;
	if (const FOverrides::FOverride* Override = SubobjectOverrides.Find(SubobjectFName))
	{
		if (!Override->Class)
		{
			if (!bIsRequired)
			{
				return nullptr;
			}
		}
		else if (Override->Class->IsChildOf(ReturnType))
		{
			ClassToCreate = Override->Class;
		}
	}
	FStaticConstructObjectParameters Params;
	Params.Class = ClassToCreate;
	Params.Outer = InOuter;
	Params.Name = SubobjectFName;
	// A subobject follows its owner's visibility and transience: a public, transient owner yields
	// a public, transient subobject even when bIsTransient is false. Subobjects of a template are
	// marked as archetypes.
	Params.SetFlags = RF_DefaultSubObject | (InOuter->GetFlags() & (RF_Public | RF_Transient)) | (InOuter->IsTemplate() ? RF_ArchetypeObject : RF_NoFlags) |
		(bIsTransient ? RF_Transient : RF_NoFlags);
	return StaticConstructObject_Internal(Params);
}
