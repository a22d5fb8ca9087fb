// The fixture modules are reflected by the build itself (see CMakeLists.txt) and linked with the
// engine; these tests look at what the engine holds once its start-up passes have run over the
// generated code. Each test runs in a process of its own.
#include "TestOwner.h"
#include "UObject/Class.h"
#include "UObject/CompiledInDefer.h"
#include "UObject/Package.h"
#include "UObject/PropertyTypes.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Defined in the generated sources of the two fixture modules. They are declared at global scope
// because the same declarations inside the unnamed namespace below would name different functions
// with internal linkage, and the link would fail.
UClass* Z_Construct_UClass_UTestComponent();
UClass* Z_Construct_UClass_UTestMeshComponent();
UClass* Z_Construct_UClass_UTestOwner();
UClass* Z_Construct_UClass_UTestPlainOwner();
UPackage* Z_Construct_UPackage_Script_ReflectTestComponents();
UPackage* Z_Construct_UPackage_Script_ReflectTestGame();

namespace
{

// The body macro leaves what follows GENERATED_BODY() private.
template <typename T>
concept HasPublicMesh = requires
{
	&T::Mesh;
};
// Access is checked as for any outside caller, and a private member makes the requirement false
// instead of stopping compilation. This is the positive counterpart of the concept above: a later
// public: label opens the class again, so the getter stays callable.
template <typename T>
concept HasPublicGetMesh = requires(T& owner)
{
	owner.GetMesh();
};
static_assert(!HasPublicMesh<UTestOwner>);
static_assert(HasPublicGetMesh<UTestOwner>);

// What the tests expect of one reflected class. The classes are held as functions, not as UClass
// pointers, so filling the table during static initialisation asks the engine for nothing, and the
// first test can still see the state before any pass.
struct FFixtureClass
{
	const TCHAR* Name; // of the class object: the declared name without its prefix
	const TCHAR* Package;
	UClass* (*StaticClass)();
	UClass* (*Construct)(); // the generated construction
	UClass* (*Super)();
	// Only a lower bound for the built class, which also carries inherited flags and those set
	// while it is built.
	EClassFlags StaticFlags; // those of the generated body
	const TCHAR* (*StaticConfigName)();
	// The name expected after inheritance, so a class that names no config has its base's here:
	// TestPlainOwner expects "Game" from TestOwner.
	const char* ConfigName;
};

const FFixtureClass FixtureClasses[] = {
	{TEXT("TestComponent"), TEXT("/Script/ReflectTestComponents"), &UTestComponent::StaticClass, &Z_Construct_UClass_UTestComponent,
		&UActorComponent::StaticClass, UTestComponent::StaticClassFlags, &UTestComponent::StaticConfigName, "Engine"},
	{TEXT("TestMeshComponent"), TEXT("/Script/ReflectTestComponents"), &UTestMeshComponent::StaticClass, &Z_Construct_UClass_UTestMeshComponent,
		&UTestComponent::StaticClass, UTestMeshComponent::StaticClassFlags, &UTestMeshComponent::StaticConfigName, "Engine"},
	{TEXT("TestOwner"), TEXT("/Script/ReflectTestGame"), &UTestOwner::StaticClass, &Z_Construct_UClass_UTestOwner, &UObject::StaticClass,
		UTestOwner::StaticClassFlags, &UTestOwner::StaticConfigName, "Game"},
	{TEXT("TestPlainOwner"), TEXT("/Script/ReflectTestGame"), &UTestPlainOwner::StaticClass, &Z_Construct_UClass_UTestPlainOwner, &UTestOwner::StaticClass,
		UTestPlainOwner::StaticClassFlags, &UTestPlainOwner::StaticConfigName, "Game"},
};

// What the tests expect of one module's package, with the module's classes in the order their
// default objects must appear.
struct FFixtureModule
{
	const TCHAR* Package;
	UPackage* (*Construct)();           // the generated construction
	// A path, opened by readFile() when the test runs.
	const char* Record;                 // the generated source holding the package's record
	std::vector<UClass* (*)()> Classes; // in header order
};

// The list is built on the first call and shared afterwards. It holds names and function addresses
// only, so building it creates no package or class.
const std::vector<FFixtureModule>& fixtureModules()
{
	static const std::vector<FFixtureModule> Modules = {
		{TEXT("/Script/ReflectTestComponents"), &Z_Construct_UPackage_Script_ReflectTestComponents, COMPONENTS_PACKAGE_RECORD,
			{&UTestComponent::StaticClass, &UTestMeshComponent::StaticClass}},
		{TEXT("/Script/ReflectTestGame"), &Z_Construct_UPackage_Script_ReflectTestGame, GAME_PACKAGE_RECORD,
			{&UTestOwner::StaticClass, &UTestPlainOwner::StaticClass}},
	};
	return Modules;
}

// Returns the file's bytes unchanged, or an empty string if it can't be opened; the caller
// therefore has to check for empty before searching the text.
std::string readFile(const char* Path)
{
	std::ifstream In(Path, std::ios::binary);
	return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

// Searches the linked list, which runs on into the bases' properties, so "Weight" is found on
// UTestMeshComponent although UTestComponent declares it. Returns null if no property has the
// name.
FProperty* findProperty(const UClass* Class, const char* Name)
{
	for (FProperty* Property = Class->PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		if (Property->GetFName() == FName(Name))
		{
			return Property;
		}
	}
	return nullptr;
}

// Static initialisation only queues; the class objects come from the first pass and are built by
// the second.
TEST(CompiledStartUp, ClassObjectsAreMadeByTheFirstPassAndBuiltByTheSecond)
{
	// This test is a plain TEST because the CompiledReflection fixture runs the passes in its
	// set-up, after which the packages would already exist. For the same reason it can't share a
	// process with tests that use that fixture.
	for (const FFixtureModule& Module : fixtureModules())
	{
		EXPECT_EQ(StaticFindObject(nullptr, nullptr, Module.Package), nullptr);
	}

	UClassRegisterAllCompiledInClasses();
	for (const FFixtureClass& Fixture : FixtureClasses)
	{
		// Looked up by package and name first: the fixture's StaticClass() is called only once the
		// object has been found, so that call can't be what made it.
		UClass* Class = FindObject<UClass>(FindObject<UPackage>(nullptr, Fixture.Package), Fixture.Name);
		ASSERT_NE(Class, nullptr) << FString(Fixture.Name).ToUtf8();
		EXPECT_EQ(Class, Fixture.StaticClass());
		EXPECT_EQ(Class->GetClass(), UClass::StaticClass());
		EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Constructed));
	}

	UObjectLoadAllCompiledInDefaultProperties();
	for (const FFixtureClass& Fixture : FixtureClasses)
	{
		EXPECT_TRUE(Fixture.StaticClass()->HasAnyClassFlags(CLASS_Constructed)) << FString(Fixture.Name).ToUtf8();
	}
}

// Runs the whole start-up once for the suite, before its first test, so each test below may rely
// on built classes and existing default objects.
class CompiledReflection : public testing::Test
{
protected:
	static void SetUpTestSuite() { ProcessNewlyLoadedUObjects(); }
};

// The default-object pass follows the queue of constructions, which a module fills in header order.
// Had a class come before its base, the base's default object would have been made along with it,
// out of the pass's own order.
TEST_F(CompiledReflection, DefaultObjectsAreMadeInHeaderOrder)
{
	for (const FFixtureModule& Module : fixtureModules())
	{
		const UPackage* Package = FindObject<UPackage>(nullptr, Module.Package);
		ASSERT_NE(Package, nullptr) << FString(Module.Package).ToUtf8();
		// The engine's record covers every class in the process, so it is filtered by package with
		// its order kept. For /Script/ReflectTestGame the result must be TestOwner, then
		// TestPlainOwner; comparing whole vectors also catches a missing or repeated entry.
		std::vector<std::string> Made;
		for (const UClass* Class : GetCompiledInState().DefaultObjectsMade)
		{
			if (Class->GetOuter() == Package)
			{
				Made.push_back(Class->GetName().ToUtf8());
			}
		}
		std::vector<std::string> InHeaderOrder;
		for (UClass* (*StaticClass)() : Module.Classes)
		{
			InHeaderOrder.push_back(StaticClass()->GetName().ToUtf8());
		}
		EXPECT_EQ(Made, InHeaderOrder) << FString(Module.Package).ToUtf8();
	}
	for (const FFixtureClass& Fixture : FixtureClasses)
	{
		const UObject* Default = Fixture.StaticClass()->ClassDefaultObject;
		ASSERT_NE(Default, nullptr) << FString(Fixture.Name).ToUtf8();
		EXPECT_EQ(Default->GetClass(), Fixture.StaticClass());
		EXPECT_TRUE(Default->HasAnyFlags(RF_ClassDefaultObject));
	}
}

TEST_F(CompiledReflection, EachModuleHasItsPackageWithTheRecordsChecksums)
{
	for (const FFixtureModule& Module : fixtureModules())
	{
		UPackage* Package = FindObject<UPackage>(nullptr, Module.Package);
		ASSERT_NE(Package, nullptr) << FString(Module.Package).ToUtf8();
		// The package was already built at start-up, so constructing it again must hand back the
		// same object.
		EXPECT_EQ(Module.Construct(), Package);
		EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));
		for (UClass* (*StaticClass)() : Module.Classes)
		{
			EXPECT_EQ(StaticClass()->GetOuter(), Package);
		}

		const std::string Record = readFile(Module.Record);
		ASSERT_FALSE(Record.empty()) << Module.Record;
		char Checksums[64];
		// Rebuilds the end of the generated package record from the live values and looks for it
		// in the source text. The zero padding has to match the generator's: 0x1A is written as
		// 0x0000001Au. The result takes 42 characters and a terminator, which fits the buffer.
		std::snprintf(Checksums, sizeof Checksums, "PKG_CompiledIn, 0x%08Xu, 0x%08Xu }", Package->Guid.A, Package->Guid.B);
		EXPECT_NE(Record.find(Checksums), std::string::npos) << Checksums << " in\n" << Record;
		EXPECT_NE(Package->Guid.A, Package->Guid.B);
	}
}

// A class is built after its base: it takes the base's inheritable flags and configuration name
// (see the tests below), and its whole property list goes on into the base's.
TEST_F(CompiledReflection, EachClassIsBuiltOnItsBuiltBase)
{
	for (const FFixtureClass& Fixture : FixtureClasses)
	{
		UClass* Class = Fixture.Construct();
		ASSERT_NE(Class, nullptr) << FString(Fixture.Name).ToUtf8();
		EXPECT_EQ(Class, Fixture.StaticClass());
		// Construction is repeatable: a further call returns the finished class and makes no
		// second one.
		EXPECT_EQ(Fixture.Construct(), Class);
		EXPECT_EQ(Class->GetPathName(), FString(Fixture.Package) + TEXT(".") + Fixture.Name);
		EXPECT_EQ(Class->GetSuperClass(), Fixture.Super());
		EXPECT_TRUE(Class->GetSuperClass()->HasAnyClassFlags(CLASS_Constructed));

		// Walks two lists in step: Next stays within the class's own properties, while
		// PropertyLinkNext continues into the base's. For TestOwner the loop passes Mesh, Speed
		// and Next, and Linked must then stand at the head of UObject's list. For TestPlainOwner
		// the loop doesn't run, so its list must start directly with TestOwner's.
		FProperty* Linked = Class->PropertyLink;
		for (FProperty* Own = Class->ChildProperties; Own; Own = Own->Next)
		{
			// Has to be an ASSERT: equality with the non-null Own is what allows Linked to be
			// dereferenced on the next line.
			ASSERT_EQ(Linked, Own) << FString(Fixture.Name).ToUtf8();
			Linked = Linked->PropertyLinkNext;
		}
		EXPECT_EQ(Linked, Class->GetSuperClass()->PropertyLink) << FString(Fixture.Name).ToUtf8();
	}
	// Classes without properties of their own still list their bases'.
	EXPECT_NE(UTestPlainOwner::StaticClass()->PropertyLink, nullptr);
	EXPECT_NE(UTestMeshComponent::StaticClass()->PropertyLink, nullptr);
}

// One property as its header declares it. Rows of the same owner must stand in declaration order,
// because the test steps through the class's own list alongside them.
struct FExpectedProperty
{
	UClass* Owner;
	const char* Name;
	bool bObject;
	// The class an object property points to; null for a float.
	UClass* Referenced;
	EPropertyFlags Flags; // the record's; the engine adds those of the property's kind
};

TEST_F(CompiledReflection, PropertiesInDeclarationOrderWithTheirFlags)
{
	// Local to the test because its rows call StaticClass(), which should happen only after the
	// suite's set-up has run the passes.
	const FExpectedProperty Expected[] = {
		{UTestComponent::StaticClass(), "Weight", false, nullptr, CPF_Edit | CPF_NativeAccessSpecifierPublic},
		// Instanced: its class is, through a base two modules away.
		{UTestOwner::StaticClass(), "Mesh", true, UTestMeshComponent::StaticClass(),
			CPF_Edit | CPF_BlueprintVisible | CPF_ExportObject | CPF_BlueprintReadOnly | CPF_EditConst | CPF_InstancedReference |
				CPF_NativeAccessSpecifierPrivate},
		{UTestOwner::StaticClass(), "Speed", false, nullptr, CPF_Edit | CPF_Config | CPF_DisableEditOnInstance | CPF_NativeAccessSpecifierPrivate},
		{UTestOwner::StaticClass(), "Next", true, UTestOwner::StaticClass(), CPF_Transient | CPF_NativeAccessSpecifierPrivate},
	};
	// What the engine adds for each kind, asked of the engine.
	const EPropertyFlags FloatKind = FFloatProperty(nullptr, FName(), RF_NoFlags, 0, CPF_None, 1).GetPropertyFlags();
	// A throwaway property without an owner, created with CPF_None, so whatever flags it reports
	// come from its kind alone.
	const EPropertyFlags ObjectKind = FObjectProperty(nullptr, FName(), RF_NoFlags, 0, CPF_None, 1, nullptr).GetPropertyFlags();

	for (const FFixtureClass& Fixture : FixtureClasses)
	{
		UClass* Owner = Fixture.StaticClass();
		// This cursor moves only when a row belongs to the current class, so rows of other owners
		// are skipped without losing the place.
		const FProperty* Property = Owner->ChildProperties;
		for (const FExpectedProperty& Want : Expected)
		{
			if (Want.Owner != Owner)
			{
				continue;
			}
			ASSERT_NE(Property, nullptr) << Want.Name;
			EXPECT_EQ(Property->GetFName(), FName(Want.Name));
			EXPECT_EQ(Property->GetOwnerStruct(), Owner) << Want.Name;
			// Compared for equality, so a surplus flag fails as well as a missing one.
			EXPECT_EQ(Property->GetPropertyFlags(), Want.Flags | (Want.bObject ? ObjectKind : FloatKind)) << Want.Name;
			EXPECT_EQ(Property->GetFlags(), RF_Public | RF_Transient | RF_MarkAsNative) << Want.Name;
			EXPECT_EQ(Property->GetArrayDim(), 1) << Want.Name;
			if (Want.bObject)
			{
				const auto* Object = dynamic_cast<const FObjectProperty*>(Property);
				ASSERT_NE(Object, nullptr) << Want.Name;
				EXPECT_EQ(Object->PropertyClass, Want.Referenced) << Want.Name;
			}
			else
			{
				EXPECT_NE(dynamic_cast<const FFloatProperty*>(Property), nullptr) << Want.Name;
			}
			Property = Property->Next;
		}
		// The list must end where the rows do, which catches an unexpected extra property. For
		// TestMeshComponent and TestPlainOwner no row matches, so their own lists must be empty.
		EXPECT_EQ(Property, nullptr) << FString(Fixture.Name).ToUtf8();
	}
}

// Checks each offset against the real member: values go in through the property and come out
// through the C++ getter, or the other way round, since Mesh, Speed and Next are private.
TEST_F(CompiledReflection, PropertyOffsetsReachTheMembers)
{
	UTestOwner* Owner = NewObject<UTestOwner>();
	UTestMeshComponent* Mesh = NewObject<UTestMeshComponent>(Owner);
	auto* Speed = dynamic_cast<FFloatProperty*>(findProperty(UTestOwner::StaticClass(), "Speed"));
	auto* MeshProperty = dynamic_cast<FObjectProperty*>(findProperty(UTestOwner::StaticClass(), "Mesh"));
	auto* Next = dynamic_cast<FObjectProperty*>(findProperty(UTestOwner::StaticClass(), "Next"));
	auto* Weight = dynamic_cast<FFloatProperty*>(findProperty(UTestMeshComponent::StaticClass(), "Weight"));
	// A null here means that the name wasn't found or that the property is of the other kind.
	ASSERT_TRUE(Speed && MeshProperty && Next && Weight);

	// Reading through the property must give the member initialisers, 600 for Speed and 1.5 for
	// Weight, before anything is written.
	EXPECT_EQ(Speed->GetPropertyValue(Owner), 600.f);
	EXPECT_EQ(Weight->GetPropertyValue(Mesh), 1.5f);
	EXPECT_EQ(Weight->ContainerPtrToValuePtr(Mesh), &Mesh->Weight);
	*static_cast<float*>(Speed->ContainerPtrToValuePtr(Owner)) = 42.f;
	MeshProperty->GetObjectReference(Owner) = Mesh;
	// Pointing the object at itself gives Next a value different from Mesh, so exchanged offsets
	// would show in the getters.
	Next->GetObjectReference(Owner) = Owner;
	EXPECT_EQ(Owner->GetSpeed(), 42.f);
	EXPECT_EQ(Owner->GetMesh(), Mesh);
	EXPECT_EQ(Owner->GetNext(), Owner);

	// The base's properties reach the members of a derived object.
	UTestPlainOwner* Plain = NewObject<UTestPlainOwner>();
	*static_cast<float*>(findProperty(UTestPlainOwner::StaticClass(), "Speed")->ContainerPtrToValuePtr(Plain)) = 7.f;
	EXPECT_EQ(Plain->GetSpeed(), 7.f);
}

// One class flag and whether each of the four fixture classes must have it once built.
struct FFlagBit
{
	EClassFlags Bit;
	bool bComponent;
	bool bMeshComponent;
	bool bOwner;
	bool bPlainOwner;
};

// Instancing and configuration pass from base to derived class, across modules.
TEST_F(CompiledReflection, ClassFlagsByBit)
{
	// Both outcomes are covered: CLASS_Abstract stays with TestComponent and isn't passed to
	// TestMeshComponent, whereas CLASS_HasInstancedReference, which TestOwner has through Mesh,
	// does reach TestPlainOwner.
	const FFlagBit Table[] = {
		{CLASS_Abstract, true, false, false, false},
		{CLASS_DefaultToInstanced, true, true, false, false},
		{CLASS_HasInstancedReference, false, false, true, true},
		{CLASS_Config, false, false, true, true},
		{CLASS_Native, true, true, true, true},
		{CLASS_Constructed, true, true, true, true},
	};
	// Must keep the order of the columns in Expected below, since both are read with the same
	// index.
	UClass* Classes[] = {UTestComponent::StaticClass(), UTestMeshComponent::StaticClass(), UTestOwner::StaticClass(), UTestPlainOwner::StaticClass()};
	for (const FFlagBit& Row : Table)
	{
		const bool Expected[] = {Row.bComponent, Row.bMeshComponent, Row.bOwner, Row.bPlainOwner};
		for (std::size_t I = 0; I < std::size(Classes); ++I)
		{
			EXPECT_EQ(Classes[I]->HasAnyClassFlags(Row.Bit), Expected[I]) << Classes[I]->GetName().ToUtf8() << " 0x" << std::hex << Row.Bit;
		}
	}
	// The generated flags must all survive into the built class; equality would be too strict, as
	// building adds inherited bits and CLASS_Constructed.
	for (const FFixtureClass& Fixture : FixtureClasses)
	{
		EXPECT_TRUE(Fixture.StaticClass()->HasAllClassFlags(Fixture.StaticFlags)) << FString(Fixture.Name).ToUtf8();
	}
}

TEST_F(CompiledReflection, ConfigNameIsTheClassesOwnOrInherited)
{
	for (const FFixtureClass& Fixture : FixtureClasses)
	{
		// Two routes to one name: the built class holds it at run time, and the static function is
		// found by C++ lookup, which reaches the base's function when a class declares none.
		EXPECT_EQ(Fixture.StaticClass()->GetConfigName(), FName(Fixture.ConfigName)) << FString(Fixture.Name).ToUtf8();
		EXPECT_EQ(FName(Fixture.StaticConfigName()), FName(Fixture.ConfigName)) << FString(Fixture.Name).ToUtf8();
	}
}

} // namespace
