// The packaged content beside the executable: a folder mounted at "/Game/". A content package
// "/Game/Folder/Asset" is the file "<folder>/Folder/Asset.uasset", a text file that declares one
// Blueprint class:
//
//   Class <Name>_C
//   Parent <class path, e.g. /Script/Veskarin.VeskarinCharacter>
//   InputAction <ActionName> Pressed|Released <FunctionName>     (any number)
//
// Blank lines and lines starting with # are ignored. A file that can't be read or has a bad line
// loads nothing; the reason, with the file and line, is logged as a warning. Each package is read
// at most once: a loaded one is found again, a failed one stays failed. The engine's class loader
// calls it one load at a time.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ContentClassLoader.h"
#include "UObject/UObjectGlobals.h"

#include <unordered_map>

class FPackagedContent : public IContentClassLoader
{
public:
	explicit FPackagedContent(FString InRootFolder) : RootFolder(std::move(InRootFolder)) {}

	// Makes the package's class on the first request; later requests answer as the first did.
	bool LoadPackage(const FString& PackagePath) override;
	const FString& GetRootFolder() const { return RootFolder; }
	// How many packages were read from disk.
	int32 GetPackagesRead() const { return PackagesRead; }

	// True for "/Game/..." paths that stay inside the content folder: no "." or ".." element, no
	// backslash, no empty element.
	static bool IsContentPath(const FString& PackagePath);

	// Parses the text of a content package; on a bad line returns false with "<File>:<line>: <reason>".
	static bool ParseBlueprint(const FString& File, const std::string& Text, FString& OutClassName, FString& OutParentPath,
		std::vector<struct FBlueprintInputActionBinding>& OutBindings, FString& OutError);

private:
	bool ReadPackage(const FString& PackagePath);

	FString RootFolder;
	int32 PackagesRead = 0;
	std::unordered_map<FName, bool> Results;
};
