// Runs the reflection generator the way the build does, on headers each test
// writes into a scratch directory, and checks the files and errors it produces.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{

struct RunResult
{
	int exitCode = -1;
	std::string errors;
};

// A scratch directory the generator runs in, removed afterwards.
class Workspace
{
public:
	Workspace()
	{
		std::string pattern = (fs::temp_directory_path() / "reflect-test-XXXXXX").string();
		if (mkdtemp(pattern.data()) == nullptr)
		{
			throw std::runtime_error("cannot create a scratch directory");
		}
		root = pattern;
	}

	~Workspace()
	{
		std::error_code ignored;
		fs::remove_all(root, ignored);
	}

	Workspace(const Workspace&) = delete;
	Workspace& operator=(const Workspace&) = delete;

	void write(const std::string& name, const std::string& text) const
	{
		fs::create_directories((root / name).parent_path());
		std::ofstream(root / name, std::ios::binary) << text;
	}

	std::string read(const std::string& name) const
	{
		std::ifstream in(root / name, std::ios::binary);
		return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
	}

	std::set<std::string> filesIn(const std::string& dir) const
	{
		std::set<std::string> names;
		if (fs::exists(root / dir))
		{
			for (const auto& entry : fs::directory_iterator(root / dir))
			{
				names.insert(entry.path().filename().string());
			}
		}
		return names;
	}

	// Runs the generator with the scratch directory as working directory.
	RunResult run(const std::vector<std::string>& args) const
	{
		std::string command = "cd " + quote(root.string()) + " && " + quote(REFLECT_EXECUTABLE);
		for (const std::string& arg : args)
		{
			command += " " + quote(arg);
		}
		const fs::path errorsFile = root.parent_path() / (root.filename().string() + ".stderr");
		command += " >/dev/null 2>" + quote(errorsFile.string());
		const int status = std::system(command.c_str());
		RunResult result;
		result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
		std::ifstream in(errorsFile);
		result.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
		fs::remove(errorsFile);
		return result;
	}

	fs::path root;

private:
	static std::string quote(const std::string& text)
	{
		std::string quoted = "'";
		for (char c : text)
		{
			quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
		}
		return quoted + "'";
	}
};

const char* const engineManifest = R"(# Engine classes the fixtures build on.
class UObject - 0x10000080 /Script/CoreUObject
class AActor UObject 0x000000A0 /Script/Engine
class ACharacter AActor 0x000000A0 /Script/Engine
class UActorComponent UObject 0x002000A0 /Script/Engine
class USceneComponent UActorComponent 0x000000A0 /Script/Engine
class USpringArmComponent USceneComponent 0x000000A0 /Script/Engine
class UCameraComponent USceneComponent 0x000000A0 /Script/Engine
class UTexture UObject 0x000000A0 /Script/Engine
)";

// Line numbers matter: GENERATED_BODY() is on lines 10 and 41.
const char* const characterHeader = R"(#pragma once
#include "CoreMinimal.h"
#include "GameFramework/Character.h"
#include "VeskarinCharacter.generated.h"

/* Mentions UCLASS(Bogus) and a stray } without meaning either. */
UCLASS(config=Game)
class AVeskarinCharacter : public ACharacter
{
	GENERATED_BODY()

	/** Camera boom positioning the camera behind the character */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = Camera, meta = (AllowPrivateAccess = "true"))
	class USpringArmComponent* CameraBoom;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = Camera, meta = (AllowPrivateAccess = "true"))
	class UCameraComponent* FollowCamera;
public:
	AVeskarinCharacter();

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category=Camera)
	float BaseTurnRate;

	float TurnScale() const { if (BaseTurnRate > 0.f) { return 1.f; } return Label[0] == '}' ? 2.f : 0.f; }
	const char* Label = "UPROPERTY(Bogus) }";

protected:
	UPROPERTY(EditDefaultsOnly, Config, Category = "Movement|Walking")
	float WalkSpeed = 600.f;

	UPROPERTY(Transient, SaveGame)
	UTexture* Portrait{nullptr};

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UVeskarinLoadout* Loadout;
};

UCLASS(Blueprintable, ClassGroup=(Veskarin), meta=(ShortTooltip="A place to start"))
class VESKARIN_API AVeskarinSpawnPoint final : public AActor
{
	GENERATED_BODY()
public:
	UPROPERTY(EditInstanceOnly) float Delay;
	UPROPERTY(VisibleDefaultsOnly) float Radius;
	UPROPERTY(VisibleInstanceOnly) float Height;
	UPROPERTY(GlobalConfig) float Chance;
	UPROPERTY(Replicated) float Health;
};
)";

const char* const loadoutHeader = R"(#pragma once
#include "CoreMinimal.h"
#include "VeskarinLoadout.generated.h"

UCLASS(DefaultToInstanced, MinimalAPI, Abstract, Transient, NotPlaceable, BlueprintType, NotBlueprintable)
class UVeskarinLoadout : public UObject
{
	GENERATED_BODY()
};
)";

std::vector<std::string> moduleArgs(const std::vector<std::string>& headers, const std::vector<std::string>& deps = {"Engine.reflect"})
{
	std::vector<std::string> args = {"--module", "Veskarin", "--package", "/Script/Veskarin", "--out", "out"};
	for (const std::string& dep : deps)
	{
		args.insert(args.end(), {"--dep", dep});
	}
	args.insert(args.end(), headers.begin(), headers.end());
	return args;
}

// The text from the first `begin` to the next `end` after it, inclusive.
std::string between(const std::string& text, const std::string& begin, const std::string& end)
{
	const std::size_t from = text.find(begin);
	if (from == std::string::npos)
	{
		return "";
	}
	const std::size_t to = text.find(end, from + begin.size());
	return to == std::string::npos ? "" : text.substr(from, to + end.size() - from);
}

// "(EClassFlags)(CLASS_A | CLASS_B)" -> {"CLASS_A", "CLASS_B"}
std::set<std::string> flagNames(const std::string& text, const std::string& cast)
{
	const std::string expression = between(text, cast + "(", ")");
	std::set<std::string> names;
	if (expression.empty())
	{
		return names;
	}
	std::istringstream words(expression.substr(cast.size() + 1, expression.size() - cast.size() - 2));
	for (std::string word; words >> word;)
	{
		if (word != "|")
		{
			names.insert(word);
		}
	}
	return names;
}

// Both example headers generated once per test.
class GoodModule : public ::testing::Test
{
protected:
	void SetUp() override
	{
		space.write("Engine.reflect", engineManifest);
		space.write("VeskarinCharacter.h", characterHeader);
		space.write("VeskarinLoadout.h", loadoutHeader);
		const RunResult result = space.run(moduleArgs({"VeskarinCharacter.h", "VeskarinLoadout.h"}));
		ASSERT_EQ(result.exitCode, 0) << result.errors;
		ASSERT_EQ(result.errors, "");
	}

	std::string statics(const std::string& header, const std::string& className) const
	{
		return between(space.read("out/" + header + ".gen.cpp"), "struct Z_Construct_UClass_" + className + "_Statics", "\n};");
	}

	Workspace space;
};

TEST_F(GoodModule, WritesOneHeaderAndSourcePerInputAndOneInitAndManifest)
{
	EXPECT_EQ(space.filesIn("out"),
		(std::set<std::string>{"VeskarinCharacter.generated.h", "VeskarinCharacter.gen.cpp", "VeskarinLoadout.generated.h", "VeskarinLoadout.gen.cpp",
			"Veskarin.init.gen.cpp", "Veskarin.reflect"}));
	for (const std::string& name : space.filesIn("out"))
	{
		const std::string text = space.read("out/" + name);
		const std::string firstLine = text.substr(0, text.find('\n'));
		EXPECT_NE(firstLine.find("Generated by the reflection generator"), std::string::npos) << name;
		EXPECT_NE(firstLine.find("do not edit"), std::string::npos) << name;
		EXPECT_TRUE(firstLine.rfind("// ", 0) == 0 || firstLine.rfind("# ", 0) == 0) << name;
	}
}

TEST_F(GoodModule, BodyMacroIsNamedAfterTheGeneratedBodyLine)
{
	const std::string header = space.read("out/VeskarinCharacter.generated.h");
	EXPECT_NE(header.find("#undef CURRENT_FILE_ID\n#define CURRENT_FILE_ID Veskarin_VeskarinCharacter_h\n"), std::string::npos);

	const std::string character = between(header, "#define Veskarin_VeskarinCharacter_h_10_GENERATED_BODY \\\n", "private:\n");
	ASSERT_NE(character, "") << header;
	EXPECT_NE(character.find("\tDECLARE_CLASS(AVeskarinCharacter, ACharacter, (EClassFlags)("), std::string::npos);
	EXPECT_NE(character.find("TEXT(\"/Script/Veskarin\")) \\\n"), std::string::npos);
	EXPECT_NE(character.find("static const TCHAR* StaticConfigName() { return TEXT(\"Game\"); } \\\n"), std::string::npos);
	EXPECT_NE(character.find("friend struct Z_Construct_UClass_AVeskarinCharacter_Statics; \\\n"), std::string::npos);

	// No config= of its own: the base's config name applies.
	const std::string spawnPoint = between(header, "#define Veskarin_VeskarinCharacter_h_41_GENERATED_BODY \\\n", "private:\n");
	ASSERT_NE(spawnPoint, "") << header;
	EXPECT_NE(spawnPoint.find("DECLARE_CLASS(AVeskarinSpawnPoint, AActor, "), std::string::npos);
	EXPECT_EQ(spawnPoint.find("StaticConfigName"), std::string::npos);
}

struct ClassCase
{
	const char* header;
	const char* className;
	std::set<std::string> flags;
	const char* manifestLine;
};

void PrintTo(const ClassCase& value, std::ostream* out)
{
	*out << value.className;
}

class ClassFlags : public GoodModule, public ::testing::WithParamInterface<ClassCase>
{
};

TEST_P(ClassFlags, AgreeInBodyMacroClassParamsAndManifest)
{
	const ClassCase& expected = GetParam();
	const std::string header = space.read(std::string("out/") + expected.header + ".generated.h");
	const std::string declare = between(header, std::string("DECLARE_CLASS(") + expected.className + ",", "\n");
	EXPECT_EQ(flagNames(declare, "(EClassFlags)"), expected.flags) << declare;
	const std::string params = between(statics(expected.header, expected.className), "FClassParams ClassParams", "};");
	EXPECT_EQ(flagNames(params, "(EClassFlags)"), expected.flags) << params;
	EXPECT_NE(space.read("out/Veskarin.reflect").find(std::string(expected.manifestLine) + "\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Classes, ClassFlags,
	::testing::Values(
		// An own property refers to an instanced class.
		ClassCase{"VeskarinCharacter", "AVeskarinCharacter", {"CLASS_Native", "CLASS_MatchedSerializers", "CLASS_Config", "CLASS_HasInstancedReference"},
			"class AVeskarinCharacter ACharacter 0x008000A4 /Script/Veskarin"},
		ClassCase{"VeskarinCharacter", "AVeskarinSpawnPoint", {"CLASS_Native", "CLASS_MatchedSerializers"},
			"class AVeskarinSpawnPoint AActor 0x000000A0 /Script/Veskarin"},
		ClassCase{"VeskarinLoadout", "UVeskarinLoadout",
			{"CLASS_Native", "CLASS_MatchedSerializers", "CLASS_DefaultToInstanced", "CLASS_MinimalAPI", "CLASS_Abstract", "CLASS_Transient",
				"CLASS_NotPlaceable"},
			"class UVeskarinLoadout UObject 0x002802A9 /Script/Veskarin"}),
	[](const auto& info) { return std::string(info.param.className); });

struct PropertyCase
{
	const char* className;
	const char* property;
	std::set<std::string> flags;
};

void PrintTo(const PropertyCase& value, std::ostream* out)
{
	*out << value.className << "::" << value.property;
}

class PropertyFlags : public GoodModule, public ::testing::WithParamInterface<PropertyCase>
{
};

TEST_P(PropertyFlags, FollowSpecifiersAccessAndInstancing)
{
	const PropertyCase& expected = GetParam();
	const std::string params = between(statics("VeskarinCharacter", expected.className), std::string("NewProp_") + expected.property + " = {", "};");
	ASSERT_NE(params, "");
	EXPECT_EQ(flagNames(params, "(EPropertyFlags)"), expected.flags) << params;
}

INSTANTIATE_TEST_SUITE_P(Properties, PropertyFlags,
	::testing::Values(
		// Instanced through the engine manifest: USpringArmComponent -> USceneComponent -> UActorComponent.
		PropertyCase{"AVeskarinCharacter", "CameraBoom",
			{"CPF_Edit", "CPF_EditConst", "CPF_BlueprintVisible", "CPF_BlueprintReadOnly", "CPF_ExportObject", "CPF_InstancedReference",
				"CPF_NativeAccessSpecifierPrivate"}},
		PropertyCase{"AVeskarinCharacter", "BaseTurnRate",
			{"CPF_Edit", "CPF_EditConst", "CPF_BlueprintVisible", "CPF_BlueprintReadOnly", "CPF_NativeAccessSpecifierPublic"}},
		PropertyCase{"AVeskarinCharacter", "WalkSpeed", {"CPF_Edit", "CPF_DisableEditOnInstance", "CPF_Config", "CPF_NativeAccessSpecifierProtected"}},
		// UTexture is not instanced.
		PropertyCase{"AVeskarinCharacter", "Portrait", {"CPF_Transient", "CPF_SaveGame", "CPF_NativeAccessSpecifierProtected"}},
		// Instanced through a class of this run, declared in the other header.
		PropertyCase{"AVeskarinCharacter", "Loadout",
			{"CPF_Edit", "CPF_BlueprintVisible", "CPF_ExportObject", "CPF_InstancedReference", "CPF_NativeAccessSpecifierProtected"}},
		PropertyCase{"AVeskarinSpawnPoint", "Delay", {"CPF_Edit", "CPF_DisableEditOnTemplate", "CPF_NativeAccessSpecifierPublic"}},
		PropertyCase{"AVeskarinSpawnPoint", "Radius", {"CPF_Edit", "CPF_EditConst", "CPF_DisableEditOnInstance", "CPF_NativeAccessSpecifierPublic"}},
		PropertyCase{"AVeskarinSpawnPoint", "Height", {"CPF_Edit", "CPF_EditConst", "CPF_DisableEditOnTemplate", "CPF_NativeAccessSpecifierPublic"}},
		PropertyCase{"AVeskarinSpawnPoint", "Chance", {"CPF_GlobalConfig", "CPF_Config", "CPF_NativeAccessSpecifierPublic"}},
		PropertyCase{"AVeskarinSpawnPoint", "Health", {"CPF_Net", "CPF_NativeAccessSpecifierPublic"}}),
	[](const auto& info) { return std::string(info.param.property); });

TEST_F(GoodModule, ClassParamsListPropertiesInDeclarationOrderWithOffsets)
{
	const std::string character = statics("VeskarinCharacter", "AVeskarinCharacter");
	EXPECT_NE(character.find("static UObject* Dependency0() { return Z_Construct_UClass_ACharacter(); }"), std::string::npos);
	EXPECT_NE(character.find("static UObject* Dependency1() { return Z_Construct_UPackage_Script_Veskarin(); }"), std::string::npos);
	EXPECT_NE(character.find("DependentSingletons[] = { &Dependency0, &Dependency1 };"), std::string::npos);
	EXPECT_NE(character.find("PropPointers[] = { &NewProp_CameraBoom, &NewProp_FollowCamera, &NewProp_BaseTurnRate, "
							 "&NewProp_WalkSpeed, &NewProp_Portrait, &NewProp_Loadout };"),
		std::string::npos);
	EXPECT_NE(character.find("&AVeskarinCharacter::StaticClass, \"Game\",\n\t\tDependentSingletons, 2, PropPointers, 6, "), std::string::npos);

	const std::string boom = between(character, "NewProp_CameraBoom = {", "};");
	EXPECT_NE(boom.find("\"CameraBoom\", "), std::string::npos);
	EXPECT_NE(boom.find("CodeGen_Private::EPropertyGenFlags::Object"), std::string::npos);
	EXPECT_NE(boom.find(", 1, STRUCT_OFFSET(AVeskarinCharacter, CameraBoom), &PropClass_CameraBoom }"), std::string::npos);
	EXPECT_NE(character.find("static UClass* PropClass_CameraBoom() { return Z_Construct_UClass_USpringArmComponent(); }"), std::string::npos);
	EXPECT_NE(character.find("static UClass* PropClass_Loadout() { return Z_Construct_UClass_UVeskarinLoadout(); }"), std::string::npos);

	const std::string rate = between(character, "NewProp_BaseTurnRate = {", "};");
	EXPECT_NE(rate.find("CodeGen_Private::EPropertyGenFlags::Float"), std::string::npos);
	EXPECT_NE(rate.find(", 1, STRUCT_OFFSET(AVeskarinCharacter, BaseTurnRate), nullptr }"), std::string::npos);

	// No properties: no array at all, and no config name of its own.
	const std::string loadout = statics("VeskarinLoadout", "UVeskarinLoadout");
	EXPECT_EQ(loadout.find("PropPointers"), std::string::npos);
	EXPECT_NE(loadout.find("&UVeskarinLoadout::StaticClass, nullptr,\n\t\tDependentSingletons, 2, nullptr, 0, "), std::string::npos);
}

TEST_F(GoodModule, SourceIncludesItsHeaderAndQueuesClassesInHeaderOrder)
{
	const std::string source = space.read("out/VeskarinCharacter.gen.cpp");
	const std::string headerPath = (fs::canonical(space.root) / "VeskarinCharacter.h").generic_string();
	EXPECT_EQ(source.find("#include \"" + headerPath + "\"\n"), source.find("#include"));

	std::size_t at = 0;
	for (const std::string& step : {std::string("IMPLEMENT_CLASS(AVeskarinCharacter, 0x"), std::string("UClass* Z_Construct_UClass_AVeskarinCharacter()\n{"),
			 std::string("static FCompiledInDefer Z_CompiledInDefer_UClass_AVeskarinCharacter(Z_Construct_UClass_AVeskarinCharacter, "
						 "&AVeskarinCharacter::StaticClass, TEXT(\"/Script/Veskarin\"), TEXT(\"AVeskarinCharacter\"), false);"),
			 std::string("IMPLEMENT_CLASS(AVeskarinSpawnPoint, 0x"), std::string("static FCompiledInDefer Z_CompiledInDefer_UClass_AVeskarinSpawnPoint(")})
	{
		const std::size_t found = source.find(step, at);
		ASSERT_NE(found, std::string::npos) << "missing or out of order: " << step;
		at = found;
	}

	const std::string init = space.read("out/Veskarin.init.gen.cpp");
	EXPECT_NE(init.find("UPackage* Z_Construct_UPackage_Script_Veskarin()\n{"), std::string::npos);
	EXPECT_NE(init.find("\"/Script/Veskarin\", nullptr, 0, PKG_CompiledIn, 0x"), std::string::npos);
	EXPECT_NE(init.find("CodeGen_Private::ConstructUPackage(ReturnPackage, PackageParams);"), std::string::npos);
}

TEST_F(GoodModule, RewritesOnlyOutputsWhoseContentChanged)
{
	const auto untouched = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
	for (const std::string& name : space.filesIn("out"))
	{
		fs::last_write_time(space.root / "out" / name, untouched);
	}
	const auto rewritten = [&] {
		std::set<std::string> names;
		for (const std::string& name : space.filesIn("out"))
		{
			if (fs::last_write_time(space.root / "out" / name) != untouched)
			{
				names.insert(name);
			}
		}
		return names;
	};
	const std::vector<std::string> args = moduleArgs({"VeskarinCharacter.h", "VeskarinLoadout.h"});

	ASSERT_EQ(space.run(args).exitCode, 0);
	EXPECT_EQ(rewritten(), std::set<std::string>{});

	// Outside any class only the package checksum moves.
	space.write("VeskarinLoadout.h", std::string(loadoutHeader) + "// A note after the class.\n");
	ASSERT_EQ(space.run(args).exitCode, 0);
	EXPECT_EQ(rewritten(), std::set<std::string>{"Veskarin.init.gen.cpp"});
}

TEST(Checksums, CoverEachClassDeclarationAndThePackageInInputOrder)
{
	Workspace space;
	space.write("Engine.reflect", engineManifest);
	space.write("Alpha.h", "#pragma once\n#include \"Alpha.generated.h\"\nUCLASS()\nclass UAlpha : public UObject\n{\n\tGENERATED_BODY()\n};\n");
	space.write("Beta.h",
		"#include \"Beta.generated.h\"\n// Text outside a class counts for the package only.\n"
		"UCLASS() class UBeta : public UAlpha { GENERATED_BODY() };\n");
	ASSERT_EQ(space.run(moduleArgs({"Alpha.h", "Beta.h"})).exitCode, 0);

	// Expected values are zlib's crc32 of the texts.
	EXPECT_NE(space.read("out/Alpha.gen.cpp").find("IMPLEMENT_CLASS(UAlpha, 0xCF09D5CFu)"), std::string::npos);
	EXPECT_NE(space.read("out/Beta.gen.cpp").find("IMPLEMENT_CLASS(UBeta, 0xF05FEBE5u)"), std::string::npos);
	EXPECT_NE(space.read("out/Veskarin.init.gen.cpp").find("PKG_CompiledIn, 0x7C7BBCEFu, 0x8359689Eu }"), std::string::npos);
	// The one-line class also shows GENERATED_BODY() found mid-line.
	EXPECT_NE(space.read("out/Beta.generated.h").find("#define Veskarin_Beta_h_3_GENERATED_BODY"), std::string::npos);
}

// Also: what follows GENERATED_BODY() is private whatever came before it.
TEST(DependentModule, ReadsTheManifestOfAnEarlierRun)
{
	Workspace space;
	space.write("Engine.reflect", engineManifest);
	space.write("VeskarinCharacter.h", characterHeader);
	space.write("VeskarinLoadout.h", loadoutHeader);
	std::vector<std::string> first = moduleArgs({"VeskarinCharacter.h", "VeskarinLoadout.h"});
	first.insert(first.begin(), {"--manifest-out", "manifests/Veskarin.reflect"});
	ASSERT_EQ(space.run(first).exitCode, 0);
	EXPECT_FALSE(fs::exists(space.root / "out/Veskarin.reflect"));

	space.write("VeskarinHud.h", R"(#pragma once
#include "VeskarinCharacter.h"
#include "VeskarinHud.generated.h"

UCLASS()
class AVeskarinHudPoint : public AVeskarinSpawnPoint
{
public:
	GENERATED_BODY()
	UPROPERTY() UVeskarinLoadout* Slot;
};
)");
	const RunResult result = space.run({"--module", "VeskarinHud", "--package", "/Script/VeskarinHud", "--out", "hud", "--dep", "Engine.reflect", "--dep",
		"manifests/Veskarin.reflect", "VeskarinHud.h"});
	ASSERT_EQ(result.exitCode, 0) << result.errors;
	EXPECT_NE(
		space.read("hud/VeskarinHud.gen.cpp").find("static UObject* Dependency0() { return Z_Construct_UClass_AVeskarinSpawnPoint(); }"), std::string::npos);
	EXPECT_NE(space.read("hud/VeskarinHud.gen.cpp").find("UClass* Z_Construct_UClass_AVeskarinSpawnPoint();\n"), std::string::npos);
	EXPECT_EQ(flagNames(between(space.read("hud/VeskarinHud.gen.cpp"), "NewProp_Slot = {", "};"), "(EPropertyFlags)"),
		(std::set<std::string>{"CPF_ExportObject", "CPF_InstancedReference", "CPF_NativeAccessSpecifierPrivate"}));
	EXPECT_NE(space.read("hud/VeskarinHud.reflect").find("class AVeskarinHudPoint AVeskarinSpawnPoint 0x008000A0 /Script/VeskarinHud\n"), std::string::npos);
}

// Lines 1-4 are a preamble; `declaration` starts on line 5, the body on line 9.
std::string badHeader(const std::string& declaration, const std::string& body = "")
{
	return "#pragma once\n#include \"CoreMinimal.h\"\n#include \"Bad.generated.h\"\n\n" + declaration + "\n{\n\tGENERATED_BODY()\n" + body + "};\n";
}

struct ErrorCase
{
	const char* name;
	std::string header;
	std::string expected; // the whole line printed
	std::string manifest = engineManifest;
};

void PrintTo(const ErrorCase& value, std::ostream* out)
{
	*out << value.name;
}

class BadInput : public ::testing::TestWithParam<ErrorCase>
{
};

TEST_P(BadInput, IsReportedWithFileAndLineAndWritesNothing)
{
	const ErrorCase& bad = GetParam();
	Workspace space;
	space.write("Engine.reflect", bad.manifest);
	space.write("Bad.h", bad.header);
	const RunResult result = space.run(moduleArgs({"Bad.h"}));
	EXPECT_EQ(result.exitCode, 1);
	EXPECT_NE(result.errors.find(bad.expected + "\n"), std::string::npos) << result.errors;
	EXPECT_EQ(space.filesIn("out"), std::set<std::string>{});
}

const std::string uclass = "UCLASS()\nclass AFoo : public AActor";

INSTANTIATE_TEST_SUITE_P(Headers, BadInput,
	::testing::Values(ErrorCase{"UnknownClassSpecifier", badHeader("UCLASS(Blueprintable, Glorious)\nclass AFoo : public AActor"),
						  "Bad.h:5: error: unknown UCLASS specifier 'Glorious'"},
		ErrorCase{"ConfigWithoutName", badHeader("UCLASS(Config)\nclass AFoo : public AActor"), "Bad.h:5: error: UCLASS specifier 'Config' needs a value"},
		ErrorCase{"UnknownPropertySpecifier", badHeader(uclass, "\tUPROPERTY(EditAnywhere, Shiny)\n\tfloat Speed;\n"),
			"Bad.h:9: error: unknown UPROPERTY specifier 'Shiny'"},
		ErrorCase{"ReadOnlyAndReadWrite", badHeader(uclass, "\tUPROPERTY(BlueprintReadOnly,\n\t\tBlueprintReadWrite)\n\tfloat Speed;\n"),
			"Bad.h:10: error: 'BlueprintReadOnly' and 'BlueprintReadWrite' cannot be combined"},
		ErrorCase{"NoBase", badHeader("UCLASS()\nclass AFoo"), "Bad.h:6: error: class 'AFoo' must have exactly one public base class"},
		ErrorCase{"TwoBases", badHeader("UCLASS()\nclass AFoo : public AActor, public UObject"),
			"Bad.h:6: error: class 'AFoo' must have exactly one public base class"},
		ErrorCase{"PrivateBase", badHeader("UCLASS()\nclass AFoo : AActor"), "Bad.h:6: error: base class of 'AFoo' must be inherited as public"},
		ErrorCase{"StructInsteadOfClass", badHeader("UCLASS()\nstruct AFoo : public AActor"),
			"Bad.h:6: error: malformed class declaration: expected 'class' after UCLASS(...) but found 'struct'"},
		ErrorCase{"NoSemicolonAfterBody", "#include \"Bad.generated.h\"\nUCLASS()\nclass AFoo : public AActor\n{\n\tGENERATED_BODY()\n}\n",
			"Bad.h:6: error: malformed class declaration: expected ';' after the body of 'AFoo'"},
		ErrorCase{"WrongPrefix", badHeader("UCLASS()\nclass FFoo : public AActor"), "Bad.h:6: error: class name must start with A or U"},
		ErrorCase{
			"IntegerProperty", badHeader(uclass, "\tUPROPERTY()\n\tint32 Count = 3;\n"), "Bad.h:10: error: cannot reflect property 'Count' of type 'int32'"},
		ErrorCase{"ContainerProperty", badHeader(uclass, "\tUPROPERTY()\n\tTArray<float> Values;\n"),
			"Bad.h:10: error: cannot reflect property 'Values' of type 'TArray<float>'"},
		ErrorCase{
			"ArrayProperty", badHeader(uclass, "\tUPROPERTY()\n\tfloat Values[4];\n"), "Bad.h:10: error: cannot reflect property 'Values' of type 'float[4]'"},
		ErrorCase{"PointerToUnknownClass", badHeader(uclass, "\tUPROPERTY()\n\tclass UWidget* Widget;\n"),
			"Bad.h:10: error: cannot reflect property 'Widget' of type 'class UWidget*'"},
		ErrorCase{"Function", badHeader(uclass, "public:\n\tUFUNCTION(BlueprintCallable)\n\tvoid Jump();\n"), "Bad.h:10: error: functions are not reflected"},
		ErrorCase{"UnknownBase", badHeader("UCLASS()\nclass AFoo : public APawn"), "Bad.h:6: error: unknown base class 'APawn'"},
		ErrorCase{"ClassAlreadyInManifest", badHeader("UCLASS()\nclass AActor : public UObject"),
			"Bad.h:6: error: class 'AActor' is already declared at Engine.reflect:3"},
		ErrorCase{"SameReflectedName", badHeader("UCLASS()\nclass UActor : public UObject"),
			"Bad.h:6: error: class 'UActor' has the same reflected name 'Actor' as 'AActor' at Engine.reflect:3"},
		ErrorCase{"MissingGeneratedBody", "#include \"Bad.generated.h\"\n\nUCLASS()\nclass AFoo : public AActor\n{\n\tfloat X;\n};\n",
			"Bad.h:4: error: class 'AFoo' has no GENERATED_BODY()"},
		ErrorCase{"MissingGeneratedInclude", "#pragma once\n#include \"CoreMinimal.h\"\n\nUCLASS()\nclass AFoo : public AActor\n{\n\tGENERATED_BODY()\n};\n",
			"Bad.h:4: error: missing #include \"Bad.generated.h\" before the first UCLASS"},
		ErrorCase{"GeneratedIncludeNotLast", "#include \"Bad.generated.h\"\n#include \"Other.h\"\n",
			"Bad.h:2: error: \"Bad.generated.h\" must be the last #include of the header"},
		ErrorCase{"NoClass", "#pragma once\n#include \"Bad.generated.h\"\n// Nothing reflected here.\n", "Bad.h:1: error: no UCLASS in header"},
		ErrorCase{"UnterminatedComment", badHeader(uclass, "\t/* never closed\n"), "Bad.h:9: error: unterminated comment"},
		ErrorCase{"MalformedManifest", badHeader(uclass),
			"Engine.reflect:2: error: malformed manifest line; expected "
			"'class <Name> <Base or -> <flags> <package>'",
			"# engine\nclass AActor UObject\n"}),
	[](const auto& info) { return std::string(info.param.name); });

TEST(FailedRun, ReportsEveryBadHeaderAndLeavesEarlierOutputsAlone)
{
	Workspace space;
	space.write("Engine.reflect", engineManifest);
	space.write("VeskarinLoadout.h", loadoutHeader);
	ASSERT_EQ(space.run(moduleArgs({"VeskarinLoadout.h"})).exitCode, 0);
	const std::set<std::string> before = space.filesIn("out");
	const std::string manifest = space.read("out/Veskarin.reflect");

	space.write("VeskarinLoadout.h", std::string(loadoutHeader) + "UCLASS() class UExtra : public UObject { GENERATED_BODY() };\n");
	space.write("Bad.h", badHeader(uclass, "\tUPROPERTY(Shiny)\n\tfloat X;\n"));
	space.write("Worse.h", "#include \"Worse.generated.h\"\nUCLASS(Shiny) class UWorse : public UObject { GENERATED_BODY() };\n");
	const RunResult result = space.run(moduleArgs({"VeskarinLoadout.h", "Bad.h", "Worse.h"}));
	EXPECT_EQ(result.exitCode, 1);
	EXPECT_NE(result.errors.find("Bad.h:9: error: unknown UPROPERTY specifier 'Shiny'\n"), std::string::npos) << result.errors;
	EXPECT_NE(result.errors.find("Worse.h:2: error: unknown UCLASS specifier 'Shiny'\n"), std::string::npos) << result.errors;
	EXPECT_EQ(space.filesIn("out"), before);
	EXPECT_EQ(space.read("out/Veskarin.reflect"), manifest);
}

TEST(CommandLine, RefusesIncompleteOrUnknownOptions)
{
	Workspace space;
	space.write("Foo.h", badHeader("UCLASS()\nclass UFoo : public UObject"));
	const struct
	{
		std::vector<std::string> args;
		std::string expected;
	} cases[] = {
		{{"--package", "/Script/Foo", "--out", "out", "Foo.h"}, "reflect: error: module name '' must be an identifier"},
		{{"--module", "Foo", "--package", "Script", "--out", "out", "Foo.h"}, "reflect: error: package name 'Script' must look like /Script/Name"},
		{{"--module", "Foo", "--package", "/Script/Foo", "--out", "out"}, "reflect: error: no headers given"},
		{{"--module", "Foo", "--package", "/Script/Foo", "--out", "out", "--verbose", "Foo.h"}, "reflect: error: unknown option '--verbose'"},
		{{"--module", "Foo", "--package", "/Script/Foo", "--out", "out", "--dep", "Missing.reflect", "Foo.h"},
			"reflect: error: cannot read manifest 'Missing.reflect'"},
	};
	for (const auto& [args, expected] : cases)
	{
		const RunResult result = space.run(args);
		EXPECT_EQ(result.exitCode, 1) << expected;
		EXPECT_NE(result.errors.find(expected + "\n"), std::string::npos) << result.errors;
	}
	EXPECT_EQ(space.filesIn("out"), std::set<std::string>{});
}

} // namespace
