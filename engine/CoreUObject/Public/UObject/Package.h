// A package: the outermost object that holds others. Script packages hold the classes built into
// the executable; content packages hold what is loaded from the packaged content.
#pragma once

#include "UObject/Object.h"

class UPackage : public UObject
{
	DECLARE_CLASS(UPackage, UObject, CLASS_Native | CLASS_MatchedSerializers, TEXT("/Script/CoreUObject"))
public:
	using UObject::UObject;

	EPackageFlags GetPackageFlags() const { return PackageFlags; }
	void SetPackageFlags(EPackageFlags Flags) { PackageFlags |= Flags; }
	bool HasAnyPackageFlags(EPackageFlags Flags) const { return (PackageFlags & Flags) != PKG_None; }

	// The package's identifier; script packages record their two checksums in it.
	struct FGuid
	{
		uint32 A = 0, B = 0, C = 0, D = 0;
	};
	FGuid Guid;

private:
	EPackageFlags PackageFlags = PKG_None;
};

// Finds the package of that name or makes it.
UPackage* CreatePackage(const TCHAR* PackageName);
// "/Engine/Transient": the outer of objects that belong nowhere.
UPackage* GetTransientPackage();
