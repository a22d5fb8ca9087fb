// The packaged content: which paths it opens, and how it reads a content class.
#include "Engine/BlueprintGeneratedClass.h"
#include "Engine/PackagedContent.h"

#include <gtest/gtest.h>

namespace
{
TEST(PackagedContent, OpensOnlyPathsInsideTheContentFolder)
{
	const std::pair<const TCHAR*, bool> Cases[] = {
		{TEXT("/Game/KellowKit/Blueprints/KellowCharacter"), true},
		{TEXT("/Game/Maps/Default"), true},
		{TEXT("/Game/../Maps/Default"), false},
		{TEXT("/Game/Maps/../../x"), false},
		{TEXT("/Game/./Maps"), false},
		{TEXT("/Game/Maps//Default"), false},
		{TEXT("/Game/"), false},
		{TEXT("/Game/Maps\\Default"), false},
		{TEXT("/Script/Veskarin"), false},
		{TEXT("Maps/Default"), false},
	};
	for (const auto& [Path, bInside] : Cases)
	{
		EXPECT_EQ(FPackagedContent::IsContentPath(Path), bInside) << FString(Path).ToUtf8();
	}
}

TEST(PackagedContent, ReadsAClassAndRefusesABadLineByNumber)
{
	FString ClassName, ParentPath, Error;
	std::vector<FBlueprintInputActionBinding> Bindings;
	EXPECT_TRUE(FPackagedContent::ParseBlueprint(TEXT("Hero.uasset"), "# a hero\nClass Hero_C\nParent /Script/Veskarin.VeskarinCharacter\nInputAction Jump Released OnLand\n",
		ClassName, ParentPath, Bindings, Error));
	EXPECT_EQ(ClassName, TEXT("Hero_C"));
	EXPECT_EQ(ParentPath, TEXT("/Script/Veskarin.VeskarinCharacter"));
	ASSERT_EQ(Bindings.size(), 1u);
	EXPECT_EQ(Bindings[0].Event, IE_Released);

	FString BomName, BomParent;
	std::vector<FBlueprintInputActionBinding> BomBindings;
	EXPECT_TRUE(FPackagedContent::ParseBlueprint(TEXT("Bom.uasset"), "\xEF\xBB\xBF" "Class Hero_C\r\nParent /Script/Veskarin.VeskarinCharacter\r\n", BomName, BomParent, BomBindings, Error))
		<< Error.ToUtf8();
	EXPECT_EQ(BomName, TEXT("Hero_C"));

	const std::pair<const char*, const TCHAR*> Bad[] = {
		{"Class A_C\nParnet /Script/Engine.Pawn\n", TEXT("Bad.uasset:2: ")},
		{"Class A_C\nClass B_C\n", TEXT("Bad.uasset:2: ")},
		{"Class A_C\nParent /Script/Engine.Pawn\nInputAction Jump Held Go\n", TEXT("Bad.uasset:3: ")},
		{"Class A_C\n", TEXT("Bad.uasset:1: ")},
	};
	for (const auto& [Text, Prefix] : Bad)
	{
		FString Name, Parent, Why;
		std::vector<FBlueprintInputActionBinding> Ignored;
		EXPECT_FALSE(FPackagedContent::ParseBlueprint(TEXT("Bad.uasset"), Text, Name, Parent, Ignored, Why));
		EXPECT_TRUE(Why.StartsWith(FStringView(Prefix))) << Why.ToUtf8();
	}
}
}
