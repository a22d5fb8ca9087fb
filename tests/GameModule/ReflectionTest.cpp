// The game's two classes as the object system sees them once it has started.
#include "Camera/CameraComponent.h"
#include "GameFramework/SpringArmComponent.h"
#include "TestActors.h"
#include "UObject/Class.h"
#include "UObject/CompiledInDefer.h"
#include "UObject/Package.h"
#include "UObject/PropertyTypes.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"
#include "VeskarinCharacter.h"
#include "VeskarinGameMode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// Starts the object system once, then checks what its registration left behind: the script
// package, the two classes, their properties, flags and default objects. The tests reach the same
// objects by several routes, through lookup by name, StaticClass and the construct functions
// declared here, and compare pointers to show that the routes agree. Most read state shared by the
// whole process, so those that watch for new objects or allocations take a count first and compare
// it at the end.
UClass* Z_Construct_UClass_AVeskarinCharacter();
UClass* Z_Construct_UClass_AVeskarinGameMode();
UPackage* Z_Construct_UPackage_Script_Veskarin();

namespace
{
class Reflection : public testing::Test
{
protected:
	// Runs once, before the first test of the fixture. The lookups by name need the package and
	// its classes to be registered by then.
	static void SetUpTestSuite() { ProcessNewlyLoadedUObjects(); }
};

TEST_F(Reflection, ClassesLiveInTheScriptPackageUnderTheirReflectionNames)
{
	// A package has no outer object, hence the null first argument; the classes below are then
	// looked up inside it.
	UPackage* Package = FindObject<UPackage>(nullptr, TEXT("/Script/Veskarin"));
	ASSERT_NE(Package, nullptr);
	EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));
	EXPECT_NE(Package->Guid.A, 0u);
	EXPECT_NE(Package->Guid.B, 0u);

	EXPECT_EQ(FindObject<UClass>(Package, TEXT("VeskarinCharacter")), AVeskarinCharacter::StaticClass());
	EXPECT_EQ(FindObject<UClass>(Package, TEXT("VeskarinGameMode")), AVeskarinGameMode::StaticClass());
	// Reflection names drop the C++ prefix: AVeskarinCharacter is registered as
	// "VeskarinCharacter", so the C++ spelling must find nothing.
	EXPECT_EQ(FindObject<UClass>(Package, TEXT("AVeskarinCharacter")), nullptr);
	EXPECT_EQ(AVeskarinCharacter::StaticClass()->GetPathName(), TEXT("/Script/Veskarin.VeskarinCharacter"));
	EXPECT_EQ(AVeskarinCharacter::StaticClass()->GetSuperClass(), ACharacter::StaticClass());
	EXPECT_EQ(AVeskarinGameMode::StaticClass()->GetSuperClass(), AGameModeBase::StaticClass());
	for (UClass* Class : {AVeskarinCharacter::StaticClass(), AVeskarinGameMode::StaticClass()})
	{
		EXPECT_EQ(Class->GetConfigName(), FName(TEXT("Game")));
		EXPECT_EQ(Class->GetClass(), UClass::StaticClass());
		// A rooted class survives garbage collection even when no other object refers to it.
		EXPECT_TRUE(Class->IsRooted());
		EXPECT_NE(Class->ClassDefaultObject, nullptr);
	}
}

TEST_F(Reflection, EveryCachedOperationReturnsTheSameObjectAndCreatesNothing)
{
	// These first calls come before the counts are read, so anything built on first use is already
	// part of the baseline.
	UClass* Character = Z_Construct_UClass_AVeskarinCharacter();
	UClass* GameMode = Z_Construct_UClass_AVeskarinGameMode();
	UPackage* Package = Z_Construct_UPackage_Script_Veskarin();
	const int32 Objects = GUObjectArray.GetObjectCount();
	// The checks that follow run inside the counted stretch, so they must not allocate while they
	// pass either.
	const uint64 Allocations = FMemory::GetThreadAllocationCount();

	EXPECT_EQ(Z_Construct_UClass_AVeskarinCharacter(), Character);
	EXPECT_EQ(Z_Construct_UClass_AVeskarinGameMode(), GameMode);
	EXPECT_EQ(Z_Construct_UPackage_Script_Veskarin(), Package);
	EXPECT_EQ(AVeskarinCharacter::StaticClass(), Character);
	EXPECT_EQ(AVeskarinGameMode::StaticClass(), GameMode);
	EXPECT_EQ(GUObjectArray.GetObjectCount(), Objects);
	EXPECT_EQ(FMemory::GetThreadAllocationCount(), Allocations);
}

// One expected property; the rows stand in the order in which the class lists its properties.
struct FExpectedProperty
{
	const char* Name;
	bool bObject;
	// Called just for object properties, so the float rows can leave it null.
	UClass* (*Referenced)();
	EPropertyFlags Flags;
};

TEST_F(Reflection, CharacterPropertiesInDeclarationOrderWithTheirFlags)
{
	// Shared by the pointer and the float properties: both start as zero bytes, copy as plain
	// data, need no destructor and can be hashed.
	constexpr EPropertyFlags Kind = CPF_ZeroConstructor | CPF_IsPlainOldData | CPF_NoDestructor | CPF_HasGetValueTypeHash;
	// What sets the components apart from the rates is the private access specifier and the two
	// flags for owned subobjects, CPF_ExportObject and CPF_InstancedReference.
	constexpr EPropertyFlags Component = CPF_Edit | CPF_BlueprintVisible | CPF_ExportObject | CPF_BlueprintReadOnly | CPF_EditConst | CPF_InstancedReference |
		CPF_NativeAccessSpecifierPrivate | Kind;
	constexpr EPropertyFlags Rate = CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_EditConst | CPF_NativeAccessSpecifierPublic | Kind;
	const FExpectedProperty Expected[] = {
		{"CameraBoom", true, &USpringArmComponent::StaticClass, Component},
		{"FollowCamera", true, &UCameraComponent::StaticClass, Component},
		{"BaseTurnRate", false, nullptr, Rate},
		{"BaseLookUpRate", false, nullptr, Rate},
	};

	// Head of a linked list, walked in step with the table, so the order is tested along with the
	// contents.
	const FProperty* Property = AVeskarinCharacter::StaticClass()->ChildProperties;
	for (const FExpectedProperty& Want : Expected)
	{
		// Stops the test before a null pointer is followed if the class has fewer properties than
		// the table.
		ASSERT_NE(Property, nullptr) << Want.Name;
		EXPECT_EQ(Property->GetFName(), FName(Want.Name));
		// Compares the whole set, so an unexpected extra flag fails just as a missing one does.
		EXPECT_EQ(Property->GetPropertyFlags(), Want.Flags) << Want.Name;
		EXPECT_EQ(Property->GetArrayDim(), 1);
		EXPECT_EQ(Property->GetFlags(), RF_Public | RF_Transient | RF_MarkAsNative);
		// Blueprints read it and never write it; the editor shows it and never edits it.
		EXPECT_TRUE(Property->HasAllPropertyFlags(CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_Edit | CPF_EditConst));
		// Not replicated, not read from configuration, not transient and not marked for save
		// games.
		EXPECT_FALSE(Property->HasAnyPropertyFlags(CPF_Net | CPF_Config | CPF_GlobalConfig | CPF_Transient | CPF_SaveGame));
		if (Want.bObject)
		{
			const FObjectProperty* Object = dynamic_cast<const FObjectProperty*>(Property);
			ASSERT_NE(Object, nullptr) << Want.Name;
			EXPECT_EQ(Object->PropertyClass, Want.Referenced());
		}
		else
		{
			EXPECT_NE(dynamic_cast<const FFloatProperty*>(Property), nullptr) << Want.Name;
		}
		Property = Property->Next;
	}
	// After the four rows the list must be at its end; a fifth property would leave a non-null
	// pointer here.
	EXPECT_EQ(Property, nullptr);
	EXPECT_EQ(AVeskarinGameMode::StaticClass()->ChildProperties, nullptr);
}

TEST_F(Reflection, PropertyOffsetsReachTheMembers)
{
	AVeskarinCharacter* Default = AVeskarinCharacter::StaticClass()->GetDefaultObject<AVeskarinCharacter>();
	// Third in the list, after CameraBoom and FollowCamera, so this step relies on the order
	// checked in the test above.
	const auto* TurnRate = dynamic_cast<const FFloatProperty*>(AVeskarinCharacter::StaticClass()->ChildProperties->Next->Next);
	ASSERT_NE(TurnRate, nullptr);
	// The property adds its stored offset to the object's address; a wrong offset would give the
	// address of some other member.
	EXPECT_EQ(TurnRate->ContainerPtrToValuePtr(Default), &Default->BaseTurnRate);
	const auto* Boom = dynamic_cast<const FObjectProperty*>(AVeskarinCharacter::StaticClass()->ChildProperties);
	// Reads the pointer through the reflected offset and compares it with what the getter returns.
	// The cast gives both sides the same type.
	EXPECT_EQ(Boom->GetObjectPropertyValue(Default), static_cast<UObject*>(Default->GetCameraBoom()));
}

// One class flag and whether each of the two classes must carry it.
struct FFlagBit
{
	EClassFlags Bit;
	bool bCharacter;
	bool bGameMode;
};

TEST_F(Reflection, ClassFlagsByBit)
{
	// Rows with false matter as much as those with true: CLASS_Transient, for example, must be set
	// on the game mode and clear on the character.
	const FFlagBit Table[] = {
		{CLASS_Config, true, true},
		{CLASS_Transient, false, true},
		{CLASS_MatchedSerializers, true, true},
		{CLASS_Native, true, true},
		{CLASS_NotPlaceable, false, true},
		{CLASS_MinimalAPI, false, true},
		{CLASS_HasInstancedReference, true, true},
		{CLASS_Intrinsic, true, true},
		{CLASS_Abstract, false, false},
		{CLASS_Deprecated, false, false},
		{CLASS_Interface, false, false},
		{CLASS_PerObjectConfig, false, false},
		{CLASS_DefaultConfig, false, false},
		{CLASS_GlobalUserConfig, false, false},
		{CLASS_ProjectUserConfig, false, false},
	};
	UClass* Character = AVeskarinCharacter::StaticClass();
	UClass* GameMode = AVeskarinGameMode::StaticClass();
	for (const FFlagBit& Row : Table)
	{
		// Each row holds a single bit, so asking for any of the flags gives the state of exactly
		// that one. A failure prints the bit in hexadecimal.
		EXPECT_EQ(Character->HasAnyClassFlags(Row.Bit), Row.bCharacter) << std::hex << Row.Bit;
		EXPECT_EQ(GameMode->HasAnyClassFlags(Row.Bit), Row.bGameMode) << std::hex << Row.Bit;
	}
	// Minimal API export is the game mode's own; the rest it takes from its base.
	EXPECT_FALSE(AGameModeBase::StaticClass()->HasAnyClassFlags(CLASS_MinimalAPI));
	// The base must have all three at once, which is why this asks for all flags and not any.
	EXPECT_TRUE(AGameModeBase::StaticClass()->HasAllClassFlags(CLASS_Transient | CLASS_NotPlaceable | CLASS_Config));
}

// The game's configuration is the character base's, so a class derived straight from it reads "Game".
TEST_F(Reflection, AClassDerivedStraightFromTheCharacterBaseHasTheGameConfiguration)
{
	// The base is checked beside the derived class, so a failure tells whether the setting is
	// absent at its source or lost on the way down.
	for (UClass* Class : {ACharacter::StaticClass(), APlainCharacter::StaticClass()})
	{
		EXPECT_EQ(Class->GetConfigName(), FName(TEXT("Game"))) << Class->GetName().ToUtf8();
		EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_Config)) << Class->GetName().ToUtf8();
	}
}

TEST_F(Reflection, TheCharacterHasItsDefaultObjectBeforeTheGameModeIsFirstConstructed)
{
	// Classes stand here in the order in which their default objects were made, so position in the
	// vector serves as time.
	const std::vector<UClass*>& Made = GetCompiledInState().DefaultObjectsMade;
	const auto Character = std::find(Made.begin(), Made.end(), AVeskarinCharacter::StaticClass());
	const auto GameMode = std::find(Made.begin(), Made.end(), AVeskarinGameMode::StaticClass());
	// Both must be found before they are compared, since the end iterator would pass as a very
	// late position.
	ASSERT_NE(Character, Made.end());
	ASSERT_NE(GameMode, Made.end());
	EXPECT_LT(Character, GameMode);
	// Engine classes first: every class of "/Script/Engine" comes before the game's.
	const auto FirstGame = std::find_if(Made.begin(), Made.end(), [](UClass* C) { return C->GetOutermost()->GetName() == TEXT("/Script/Veskarin"); });
	// Searches from the first game class to the end for an engine class. The range can't be empty,
	// because the character was found above.
	EXPECT_TRUE(std::none_of(FirstGame, Made.end(), [](UClass* C) { return C->GetOutermost()->GetName() == TEXT("/Script/Engine"); }));
	EXPECT_TRUE(AVeskarinCharacter::StaticClass()->ClassDefaultObject->HasAnyFlags(RF_ClassDefaultObject));
	// The name is "Default__" followed by the reflection name, again without the A.
	EXPECT_EQ(AVeskarinCharacter::StaticClass()->ClassDefaultObject->GetName(), TEXT("Default__VeskarinCharacter"));
}

TEST_F(Reflection, AThunkGivenNoObjectConstructsNothing)
{
	UPackage* Outer = GetTransientPackage();
	const int32 Objects = GUObjectArray.GetObjectCount();
	for (UClass* Class : {AVeskarinCharacter::StaticClass(), AVeskarinGameMode::StaticClass()})
	{
		// An initializer whose object pointer is null, leaving the constructor no memory to build
		// in.
		FObjectInitializer Empty(nullptr, Class, FName(TEXT("Nothing")), Outer, RF_NoFlags);
		// The thunk has to notice the null and return; constructing at that address would be
		// undefined behaviour.
		Class->ClassConstructor(Empty);
	}
	EXPECT_EQ(GUObjectArray.GetObjectCount(), Objects);
}
}
