/*
 * Frees the objects that nothing in the root set leads to. CollectGarbage marks from the roots
 * through classes, outers, object properties and each class's own reporting function, then
 * destroys what was not marked. An FGCObject takes part by registering with one shared, rooted
 * UGCObjectReferencer, which asks its holders for their references during marking. References to
 * objects pending kill are nulled on the way.
 */
#include "UObject/GCObject.h"

#include "HAL/PlatformMisc.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"

#include <algorithm>

DEFINE_LOG_CATEGORY_STATIC(LogGarbage, Log, All);

// Holders of references.

UGCObjectReferencer* FGCObject::GGCObjectReferencer = nullptr;

FGCObject::FGCObject()
{
	bReferenceAdded = false;
	// A holder made once exit is requested is not registered. bReferenceAdded stays false, so its
	// destructor does not look for it either.
	if (IsEngineExitRequested())
	{
		return;
	}
	if (!GGCObjectReferencer)
	{
		GGCObjectReferencer = NewObject<UGCObjectReferencer>(GetTransientPackage(), UGCObjectReferencer::StaticClass(), NAME_None, RF_NoFlags);
		// Rooted, because otherwise a collection could free the referencer and with it the
		// references of every holder.
		GGCObjectReferencer->AddToRoot();
	}
	GGCObjectReferencer->AddObject(this);
	bReferenceAdded = true;
}

FGCObject::~FGCObject()
{
	if (GGCObjectReferencer && bReferenceAdded)
	{
		GGCObjectReferencer->RemoveObject(this);
	}
}

UGCObjectReferencer::~UGCObjectReferencer()
{
	// Clearing the pointer lets holders that outlive the referencer be destroyed without reaching
	// into it.
	if (FGCObject::GGCObjectReferencer == this)
	{
		FGCObject::GGCObjectReferencer = nullptr;
	}
}

void UGCObjectReferencer::AddObject(FGCObject* Object)
{
	std::lock_guard Lock(ReferencedObjectsCritical);
	ReferencedObjects.push_back(Object);
}

void UGCObjectReferencer::RemoveObject(FGCObject* Object)
{
	std::lock_guard Lock(ReferencedObjectsCritical);
	const auto Found = std::find(ReferencedObjects.begin(), ReferencedObjects.end(), Object);
	if (Found != ReferencedObjects.end())
	{
		ReferencedObjects.erase(Found);
	}
}

std::vector<FGCObject*> UGCObjectReferencer::GetReferencedObjects() const
{
	// The lock covers just the copying, so it is not held while the holders report.
	std::lock_guard Lock(ReferencedObjectsCritical);
	return ReferencedObjects;
}

void UGCObjectReferencer::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	// A copy: a holder may be made or destroyed while it reports.
	for (FGCObject* Holder : static_cast<UGCObjectReferencer*>(InThis)->GetReferencedObjects())
	{
		Holder->AddReferencedObjects(Collector);
	}
}

// Collection.

namespace
{
class FMarkingCollector final : public FReferenceCollector
{
public:
	explicit FMarkingCollector(std::vector<bool>& InReached) : Reached(InReached) {}

	void HandleObjectReference(UObject*& Object, const UObject*, const FProperty*) override
	{
		if (!Object)
		{
			return;
		}
		if (Object->IsPendingKill())
		{
			// Object is the holder's own reference, so the holder sees null after the collection.
			// The target is not marked through it.
			Object = nullptr;
			return;
		}
		Reach(Object);
	}

	// Roots come straight here, past the pending-kill test, so a rooted object is kept even when
	// it is pending kill.
	void Reach(UObject* Object)
	{
		const SIZE_T Index = static_cast<SIZE_T>(Object->GetUniqueID());
		if (!Reached[Index])
		{
			// Marked when pushed, not when popped: each object enters Pending at most once, and
			// cycles of references end.
			Reached[Index] = true;
			Pending.push_back(Object);
		}
	}

	void Drain()
	{
		// An explicit stack takes the place of recursion, so a long chain of references does not
		// deepen the call stack.
		while (!Pending.empty())
		{
			UObject* Object = Pending.back();
			Pending.pop_back();
			UObject* Class = Object->GetClass();
			UObject* Outer = Object->GetOuter();
			// Class and Outer are local copies, so nulling them here does not change the object's
			// own fields.
			HandleObjectReference(Class, Object, nullptr);
			HandleObjectReference(Outer, Object, nullptr);
			if (UClass* ObjectClass = Object->GetClass())
			{
				// The chain includes the properties of the base classes, so one walk covers the
				// whole object. Other kinds of property hold no reference to follow.
				for (FProperty* Property = ObjectClass->PropertyLink; Property; Property = Property->PropertyLinkNext)
				{
					if (FObjectProperty* ObjectProperty = CastField<FObjectProperty>(Property))
					{
						HandleObjectReference(ObjectProperty->GetObjectReference(Object), Object, Property);
					}
				}
				if (ObjectClass->ClassAddReferencedObjects)
				{
					ObjectClass->ClassAddReferencedObjects(Object, *this);
				}
			}
			else if (UClass* AsClass = dynamic_cast<UClass*>(Object))
			{
				// A class object not yet placed in its package still reports what it holds.
				UClass::AddReferencedObjects(AsClass, *this);
			}
		}
	}

private:
	std::vector<bool>& Reached;
	std::vector<UObject*> Pending;
};
}

void CollectGarbage()
{
	FUObjectArray& Array = GUObjectArray;
	// One flag for each slot of the object array, sized before marking, so the index of any object
	// reached must lie below this count.
	std::vector<bool> Reached(static_cast<SIZE_T>(Array.GetObjectArrayNum()), false);
	FMarkingCollector Collector(Reached);
	for (int32 I = 0; I < Array.GetObjectArrayNum(); ++I)
	{
		const FUObjectItem* Item = Array.IndexToObject(I);
		if (Item->Object && Item->HasAnyFlags(EInternalObjectFlags::RootSet))
		{
			Collector.Reach(Item->Object);
		}
	}
	Collector.Drain();

	std::vector<UObject*> Unreachable;
	for (int32 I = 0; I < Array.GetObjectArrayNum(); ++I)
	{
		FUObjectItem* Item = Array.IndexToObject(I);
		if (Item->Object && !Reached[static_cast<SIZE_T>(I)])
		{
			Item->SetFlags(EInternalObjectFlags::Unreachable);
			Unreachable.push_back(Item->Object);
		}
	}
	// BeginDestroy runs on all of them before any is freed, so an object can still reach another
	// unreachable one at this stage.
	for (UObject* Object : Unreachable)
	{
		Object->BeginDestroy();
	}
	// Every one has begun its destruction; a destructor touches only its own object, so the order
	// of freeing does not matter.
	for (UObject* Object : Unreachable)
	{
		// An explicit destructor call leaves the memory allocated, so it goes back to the engine
		// allocator as a separate step.
		Object->~UObject();
		FMemory::Free(Object);
	}
	ENGINE_LOG(LogGarbage, Verbose, TEXT("Collected %d objects"), static_cast<int32>(Unreachable.size()));
}
