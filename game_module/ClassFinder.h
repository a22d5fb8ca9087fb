#pragma once

#include "CoreMinimal.h"
#include "UObject/ConstructorHelpers.h"
#include "UObject/GCObject.h"

// Finds a class by its content path while an object is being constructed, and holds it for as long
// as the finder lives. Only T or a class derived from it is accepted; a failed lookup is reported
// once and stays failed. The class found also joins the root set, so it stays loaded for the rest
// of the process.
template <class T>
struct FClassFinder : public FGCObject
{
	UClass* FoundClass;

	// ClassToFind: a content path ("/Game/Folder/Asset"), optionally quoted ("Type'/Game/Folder/Asset'");
	// null is the empty path. Must run inside an object constructor.
	explicit FClassFinder(const TCHAR* ClassToFind)
	{
		FoundClass = nullptr;
		ConstructorHelpers::CheckIfIsInConstructor(ClassToFind);
		FString PathName(ClassToFind);
		ConstructorHelpers::StripObjectClass(PathName, true);
		UClass* BaseClass = T::StaticClass();
		FoundClass = LoadClassAtPath(PathName, BaseClass);
		if (!FoundClass || !BaseClass || !FoundClass->IsChildOf(BaseClass))
		{
			ConstructorHelpers::FailedToFind(*PathName);
		}
	}

	void AddReferencedObjects(FReferenceCollector& Collector) override
	{
		UClass* BaseClass = T::StaticClass();
		UClass* ToReport = (FoundClass && BaseClass && FoundClass->IsChildOf(BaseClass)) ? FoundClass : nullptr;
		Collector.AddReferencedObject(ToReport);
		FoundClass = ToReport;
	}

	FString GetReferencerName() const override { return TEXT("FClassFinder"); }

	// Turns a content path into its class path in place ("/Game/Folder/Asset" becomes
	// "/Game/Folder/Asset.Asset_C"; a path with a dot, or without a slash, stays as it is), loads
	// the class and adds it to the root set.
	static UClass* LoadClassAtPath(FString& PathName, UClass* BaseClass)
	{
		if (!PathName.IsEmpty() && PathName.FindChar('.') == INDEX_NONE)
		{
			const int32 LastSlash = PathName.FindLastChar('/');
			if (LastSlash != INDEX_NONE)
			{
				const FString ClassName = PathName.RightChop(LastSlash + 1);
				PathName += TEXT(".");
				PathName += ClassName;
				PathName += TEXT("_C");
			}
		}
		UClass* Class = StaticLoadClass(BaseClass, nullptr, *PathName, nullptr, 0, nullptr);
		if (Class)
		{
			Class->AddToRoot();
		}
		return Class;
	}
};
