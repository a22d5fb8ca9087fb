// The fixture modules are reflected by the build itself (see CMakeLists.txt)
// and compiled against the tests' engine stand-in; these tests look at what
// that engine sees at start-up.
#include "TestOwner.h"
#include "UObject/GeneratedCppIncludes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace
{

// The body macro leaves what follows GENERATED_BODY() private.
template <typename T>
concept HasPublicMesh = requires(T& owner) { owner.Mesh; };
template <typename T>
concept HasPublicGetMesh = requires(T& owner) { owner.GetMesh(); };
static_assert(!HasPublicMesh<UTestOwner>);
static_assert(HasPublicGetMesh<UTestOwner>);

std::vector<std::string> queuedClasses(const std::string& package)
{
	std::vector<std::string> names;
	for (const MockEngine::DeferredClass& deferred : MockEngine::DeferredClasses())
	{
		if (deferred.Package == package)
		{
			names.push_back(deferred.Name);
		}
	}
	return names;
}

UClass* construct(const std::string& name)
{
	for (const MockEngine::DeferredClass& deferred : MockEngine::DeferredClasses())
	{
		if (deferred.Name == name)
		{
			return deferred.Construct();
		}
	}
	return nullptr;
}

const UE4CodeGen_Private::FPropertyParams* findProperty(const UE4CodeGen_Private::FClassParams& params, const char* name)
{
	for (int32 i = 0; i < params.NumProperties; ++i)
	{
		if (std::strcmp(params.PropertyArray[i]->NameUTF8, name) == 0)
		{
			return params.PropertyArray[i];
		}
	}
	return nullptr;
}

std::ptrdiff_t constructedAt(const std::string& name)
{
	const std::vector<std::string>& order = MockEngine::ConstructionOrder();
	return std::find(order.begin(), order.end(), name) - order.begin();
}

TEST(CompiledReflection, ClassesAreQueuedAtStartUpInHeaderOrder)
{
	EXPECT_EQ(queuedClasses("/Script/ReflectTestComponents"), (std::vector<std::string>{"UTestComponent", "UTestMeshComponent"}));
	EXPECT_EQ(queuedClasses("/Script/ReflectTestGame"), (std::vector<std::string>{"UTestOwner", "UTestPlainOwner"}));
	for (const MockEngine::DeferredClass& deferred : MockEngine::DeferredClasses())
	{
		EXPECT_EQ(deferred.NoRegister()->Name, deferred.Name);
	}
}

TEST(CompiledReflection, ConstructingAClassConstructsItsBaseAndPackageFirst)
{
	UClass* plain = construct("UTestPlainOwner");
	ASSERT_NE(plain, nullptr);
	EXPECT_EQ(plain, UTestPlainOwner::StaticClass());
	EXPECT_EQ(construct("UTestPlainOwner"), plain);

	const std::ptrdiff_t end = static_cast<std::ptrdiff_t>(MockEngine::ConstructionOrder().size());
	EXPECT_LT(constructedAt("UObject"), constructedAt("UTestOwner"));
	EXPECT_LT(constructedAt("/Script/ReflectTestGame"), constructedAt("UTestOwner"));
	EXPECT_LT(constructedAt("UTestOwner"), constructedAt("UTestPlainOwner"));
	EXPECT_LT(constructedAt("UTestPlainOwner"), end);
}

TEST(CompiledReflection, PropertyOffsetsReachTheMembers)
{
	UClass* ownerClass = construct("UTestOwner");
	ASSERT_NE(ownerClass, nullptr);
	const UE4CodeGen_Private::FClassParams& params = *ownerClass->Params;
	ASSERT_EQ(params.NumProperties, 3);
	EXPECT_STREQ(params.PropertyArray[0]->NameUTF8, "Mesh");
	EXPECT_STREQ(params.PropertyArray[1]->NameUTF8, "Speed");
	EXPECT_STREQ(params.PropertyArray[2]->NameUTF8, "Next");

	UTestOwner owner;
	UTestMeshComponent mesh;
	char* base = reinterpret_cast<char*>(&owner);
	*reinterpret_cast<float*>(base + findProperty(params, "Speed")->Offset) = 42.f;
	*reinterpret_cast<UTestMeshComponent**>(base + findProperty(params, "Mesh")->Offset) = &mesh;
	*reinterpret_cast<UTestOwner**>(base + findProperty(params, "Next")->Offset) = &owner;
	EXPECT_EQ(owner.GetSpeed(), 42.f);
	EXPECT_EQ(owner.GetMesh(), &mesh);
	EXPECT_EQ(owner.GetNext(), &owner);

	// The mesh class is instanced through its base in the other module.
	const UE4CodeGen_Private::FPropertyParams& meshProperty = *findProperty(params, "Mesh");
	EXPECT_EQ(meshProperty.Flags, UE4CodeGen_Private::EPropertyGenFlags::Object);
	EXPECT_EQ(meshProperty.ClassFunc(), UTestMeshComponent::StaticClass());
	EXPECT_NE(meshProperty.PropertyFlags & CPF_InstancedReference, 0u);
	EXPECT_EQ(findProperty(params, "Next")->PropertyFlags & CPF_InstancedReference, 0u);
	EXPECT_EQ(findProperty(params, "Speed")->ClassFunc, nullptr);
	EXPECT_NE(params.ClassFlags & CLASS_HasInstancedReference, 0u);
}

TEST(CompiledReflection, ConfigNameIsTheClassesOwnOrInherited)
{
	const UClass* owner = construct("UTestOwner");
	const UClass* plain = construct("UTestPlainOwner");
	ASSERT_NE(owner, nullptr);
	ASSERT_NE(plain, nullptr);
	EXPECT_STREQ(owner->Params->ClassConfigNameUTF8, "Game");
	EXPECT_EQ(plain->Params->ClassConfigNameUTF8, nullptr);
	EXPECT_STREQ(UTestOwner::StaticConfigName(), "Game");
	EXPECT_STREQ(UTestPlainOwner::StaticConfigName(), "Game");
	EXPECT_STREQ(UTestComponent::StaticConfigName(), "Engine");

	EXPECT_EQ(plain->Params->PropertyArray, nullptr);
	EXPECT_EQ(plain->Params->NumProperties, 0);
	EXPECT_NE(UTestOwner::StaticClassFlags & CLASS_Config, 0u);
	EXPECT_EQ(UTestPlainOwner::StaticClassFlags & CLASS_Config, 0u);
}

} // namespace
