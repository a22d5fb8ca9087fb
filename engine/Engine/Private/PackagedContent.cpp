/*
 * Builds classes from text descriptions stored under the /Game/ mount. LoadPackage answers from
 * its remembered results first, then from packages in memory, and only then calls ReadPackage,
 * which checks the path, parses the file and creates a class on top of a parent that must already
 * exist. Instances are made by the parent's constructor, while the input bindings come from the
 * file.
 */
#include "Engine/PackagedContent.h"

#include "Engine/BlueprintGeneratedClass.h"
#include "Misc/FileHelper.h"
#include "Misc/TextLineReader.h"
#include "UObject/Package.h"

DEFINE_LOG_CATEGORY_STATIC(LogContent, Log, All);

bool FPackagedContent::ParseBlueprint(const FString& File, const std::string& Text, FString& OutClassName, FString& OutParentPath,
	std::vector<FBlueprintInputActionBinding>& OutBindings, FString& OutError)
{
	FTextLineReader Reader(File, Text);
	auto Fail = [&](const TCHAR* Reason) { return Reader.Fail(Reason, OutError); };
	while (Reader.NextLine())
	{
		const std::vector<std::string_view> Words = FTextLineReader::SplitWords(Reader.GetLine());
		// The empty test must come first, as a blank line has no first word to look into.
		if (Words.empty() || Words[0][0] == '#')
		{
			continue;
		}
		if (Words[0] == "Class" && Words.size() == 2)
		{
			if (!OutClassName.IsEmpty())
			{
				return Fail(TEXT("a second Class line"));
			}
			OutClassName = FString::FromUtf8(Words[1]);
		}
		else if (Words[0] == "Parent" && Words.size() == 2)
		{
			// A repeated Parent line replaces the earlier one, whereas a second Class line is an
			// error.
			OutParentPath = FString::FromUtf8(Words[1]);
		}
		else if (Words[0] == "InputAction" && Words.size() == 4 && (Words[2] == "Pressed" || Words[2] == "Released"))
		{
			// For example, "InputAction Jump Pressed OnJump" binds OnJump to the press of Jump.
			OutBindings.push_back({FName(*FString::FromUtf8(Words[1])), Words[2] == "Pressed" ? IE_Pressed : IE_Released, FName(*FString::FromUtf8(Words[3]))});
		}
		else
		{
			return Fail(TEXT("expected 'Class <Name>', 'Parent <ClassPath>' or 'InputAction <Action> Pressed|Released <Function>'"));
		}
	}
	// Checked only after the last line, because the lines may come in any order.
	if (OutClassName.IsEmpty() || OutParentPath.IsEmpty())
	{
		return Fail(TEXT("a content class needs a Class line and a Parent line"));
	}
	return true;
}

// ReadPackage joins the part after the mount to RootFolder, so elements such as ".." and
// backslashes are refused to keep the file below that folder.
bool FPackagedContent::IsContentPath(const FString& PackagePath)
{
	const FString Mount = TEXT("/Game/");
	if (!PackagePath.StartsWith(Mount.View()) || PackagePath.FindChar('\\') != INDEX_NONE)
	{
		return false;
	}
	for (const FString& Element : PackagePath.RightChop(Mount.Len()).ParseIntoArray('/'))
	{
		if (Element.IsEmpty() || Element == TEXT(".") || Element == TEXT(".."))
		{
			return false;
		}
	}
	return true;
}

bool FPackagedContent::LoadPackage(const FString& PackagePath)
{
	const FName Key(*PackagePath);
	if (const auto Known = Results.find(Key); Known != Results.end())
	{
		return Known->second;
	}
	// A package already in memory (loaded through another loader of the same folder) is not made again.
	const bool bLoaded = StaticFindObject(UPackage::StaticClass(), nullptr, *PackagePath) != nullptr || ReadPackage(PackagePath);
	// Failures are remembered as well: this loader does not look again for a file that was missing
	// the first time.
	Results.emplace(Key, bLoaded);
	return bLoaded;
}

bool FPackagedContent::ReadPackage(const FString& PackagePath)
{
	const FString Mount = TEXT("/Game/");
	if (RootFolder.IsEmpty() || !IsContentPath(PackagePath))
	{
		return false;
	}
	// With the root folder Content, /Game/UI/Menu is read from Content/UI/Menu.uasset.
	const FString File = RootFolder + TEXT("/") + PackagePath.RightChop(Mount.Len()) + TEXT(".uasset");
	std::string Text;
	FString Error;
	if (!FFileHelper::LoadFileToString(File, Text, Error))
	{
		return false;
	}
	// Counts files that were read, including those that then fail to parse or lack a usable
	// parent.
	++PackagesRead;

	FString ClassName;
	FString ParentPath;
	std::vector<FBlueprintInputActionBinding> Bindings;
	if (!ParseBlueprint(File, Text, ClassName, ParentPath, Bindings, Error))
	{
		ENGINE_LOG(LogContent, Warning, TEXT("%s"), *Error);
		return false;
	}
	UClass* Parent = static_cast<UClass*>(StaticFindObject(UClass::StaticClass(), nullptr, *ParentPath));
	if (!Parent || !Parent->ClassConstructor)
	{
		ENGINE_LOG(LogContent, Warning, TEXT("%s: parent class %s is not a class of this executable"), *File, *ParentPath);
		return false;
	}

	// Created only once every check has passed, since LoadPackage takes a package found in memory
	// as loaded and a failed one must not be there.
	UPackage* Package = CreatePackage(*PackagePath);
	UBlueprintGeneratedClass* Class = NewObject<UBlueprintGeneratedClass>(Package, UBlueprintGeneratedClass::StaticClass(), FName(ClassName), RF_Public);
	// Objects of a content class are made by its native parent's constructor.
	Class->SetSuperStruct(Parent);
	// Size and alignment must match the parent's, because its constructor fills the memory of each
	// instance.
	Class->PropertiesSize = Parent->PropertiesSize;
	Class->MinAlignment = Parent->MinAlignment;
	Class->ClassConstructor = Parent->ClassConstructor;
	Class->ClassAddReferencedObjects = Parent->ClassAddReferencedObjects;
	Class->ClassWithin = Parent->ClassWithin;
	Class->ClassConfigName = Parent->ClassConfigName;
	// Takes only the parent's inheritable flags, then adds the two that describe this class
	// itself.
	Class->ClassFlags = (Parent->ClassFlags & CLASS_Inherit) | CLASS_CompiledFromBlueprint | CLASS_Constructed;
	Class->InputActionBindings = std::move(Bindings);
	Class->StaticLink();
	// A parent whose default object is not made yet may be the class being constructed right now
	// (this load runs inside its constructor): the content class's default object then waits for
	// its first use.
	if (Parent->GetDefaultObject(false))
	{
		Class->GetDefaultObject();
	}
	ENGINE_LOG(LogContent, Log, TEXT("Loaded %s (parent %s)"), *Class->GetPathName(), *Parent->GetPathName());
	return true;
}
