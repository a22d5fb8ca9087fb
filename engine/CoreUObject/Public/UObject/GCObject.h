// Garbage collection: the reference collector and holders of references that are not objects.
// A collection marks what the root set reaches: every reachable object's class, outer and reflected
// object references, what its class's AddReferencedObjects reports, and what every registered
// FGCObject reports through the referencer object. A reference to an object pending kill is
// cleared rather than followed. Everything else is flagged unreachable and destroyed.
#pragma once

#include "UObject/Object.h"

#include <mutex>
#include <vector>

class FReferenceCollector
{
public:
	virtual ~FReferenceCollector() = default;
	// Keeps Object alive for this collection; may overwrite the reference (clearing it when the
	// object is pending kill).
	virtual void HandleObjectReference(UObject*& Object, const UObject* ReferencingObject, const FProperty* ReferencingProperty) = 0;

	template <class T>
	void AddReferencedObject(T*& Object, const UObject* ReferencingObject = nullptr, const FProperty* ReferencingProperty = nullptr)
	{
		UObject* Reference = Object;
		HandleObjectReference(Reference, ReferencingObject, ReferencingProperty);
		Object = static_cast<T*>(Reference);
	}
};

class FGCObject;

// The one object that reports every registered FGCObject to the collector; it lives in the root set.
class UGCObjectReferencer : public UObject
{
	DECLARE_CLASS(UGCObjectReferencer, UObject, CLASS_Native | CLASS_MatchedSerializers | CLASS_Transient, TEXT("/Script/CoreUObject"))
public:
	using UObject::UObject;
	~UGCObjectReferencer() override;

	// Reports every holder's references.
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);
	// Appends a holder, under the referencer's lock.
	void AddObject(FGCObject* Object);
	// Removes the first entry equal to Object, under the referencer's lock.
	void RemoveObject(FGCObject* Object);
	std::vector<FGCObject*> GetReferencedObjects() const;

private:
	mutable std::mutex ReferencedObjectsCritical;
	std::vector<FGCObject*> ReferencedObjects;
};

class FGCObject
{
public:
	// The engine's referencer object; none until the first holder registers.
	static UGCObjectReferencer* GGCObjectReferencer;

	// Registers with the referencer (making it on first use) unless the engine was asked to exit.
	FGCObject();
	FGCObject(const FGCObject&) = delete;
	FGCObject& operator=(const FGCObject&) = delete;
	// Leaves the referencer when it registered and the referencer still exists.
	virtual ~FGCObject();

	virtual void AddReferencedObjects(FReferenceCollector& Collector) = 0;
	virtual FString GetReferencerName() const { return TEXT("Unknown FGCObject"); }
	virtual bool GetReferencerPropertyName(UObject* Object, FString& OutPropertyName) const
	{
		(void)Object;
		(void)OutPropertyName;
		return false;
	}

	bool IsRegistered() const { return bReferenceAdded; }

protected:
	bool bReferenceAdded = false;
};
