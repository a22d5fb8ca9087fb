// The packaged content: which paths it opens, how it reads a content class, and how classes load
// from it: once, whatever asks again, from any thread.
#include "Engine/PackagedContent.h"
#include "ContentFixture.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "GameFramework/Pawn.h"
#include "UObject/CompiledInDefer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
TEST(PackagedContent, OpensOnlyPathsInsideTheContentFolder)
{
	// A path needs the /Game/ prefix and something after it. Empty, "." and ".." segments are
	// refused wherever they stand, even where the path would end up inside the folder again, and
	// so is a backslash.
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
	EXPECT_TRUE(FPackagedContent::ParseBlueprint(TEXT("Hero.uasset"),
		"# a hero\nClass Hero_C\nParent /Script/Veskarin.VeskarinCharacter\nInputAction Jump Released OnLand\n", ClassName, ParentPath, Bindings, Error));
	EXPECT_EQ(ClassName, TEXT("Hero_C"));
	EXPECT_EQ(ParentPath, TEXT("/Script/Veskarin.VeskarinCharacter"));
	ASSERT_EQ(Bindings.size(), 1u);
	// The word Released in the text has become the event value.
	EXPECT_EQ(Bindings[0].Event, IE_Released);

	// Fresh variables, so that values left by the first parse cannot pass for results of this one.
	FString BomName, BomParent;
	std::vector<FBlueprintInputActionBinding> BomBindings;
	// The same class with a UTF-8 byte order mark in front and CRLF line ends. The literal is
	// split after the mark because C is a hex digit, and the \xBF escape would otherwise take it
	// in.
	EXPECT_TRUE(FPackagedContent::ParseBlueprint(TEXT("Bom.uasset"),
		"\xEF\xBB\xBF"
		"Class Hero_C\r\nParent /Script/Veskarin.VeskarinCharacter\r\n",
		BomName, BomParent, BomBindings, Error))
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
		// Compares just the file and line prefix, so the wording after it may change without
		// breaking the test.
		EXPECT_TRUE(Why.StartsWith(FStringView(Prefix))) << Why.ToUtf8();
	}
}

// Regression: asking again for a class of a loaded package made the package's class a second time,
// which stopped the process ("Cannot create object Hero_C: its outer already holds one of that name").
TEST(PackagedContent, AskingAgainFindsTheLoadedPackageAndAFailedLoadStaysFailed)
{
	ProcessNewlyLoadedUObjects();
	FTestContent Content;
	// The loader is registered by address and this object lives on the stack, so the test
	// unregisters it before returning.
	SetContentClassLoader(&Content);

	UClass* Hero = StaticLoadClass(APawn::StaticClass(), nullptr, TEXT("/Game/Tests/Hero.Hero_C"));
	ASSERT_NE(Hero, nullptr);
	// Hero is loaded by now but has no class of this name. The answer is null, and the package is
	// not read again.
	EXPECT_EQ(StaticLoadClass(APawn::StaticClass(), nullptr, TEXT("/Game/Tests/Hero.Villain_C")), nullptr);
	// This package is first read for a class it does not hold. Both requests give null, yet the
	// package stays usable: its real class is found further down.
	EXPECT_EQ(StaticLoadClass(APawn::StaticClass(), nullptr, TEXT("/Game/Tests/HeroWithInput.Missing_C")), nullptr);
	EXPECT_EQ(StaticLoadClass(APawn::StaticClass(), nullptr, TEXT("/Game/Tests/HeroWithInput.Missing_C")), nullptr);
	// A package that fails to load still counts as read. The second request gives null again
	// without another read, which would have raised the total to four.
	EXPECT_EQ(StaticLoadClass(APawn::StaticClass(), nullptr, TEXT("/Game/Tests/Broken.Broken_C")), nullptr);
	EXPECT_EQ(StaticLoadClass(APawn::StaticClass(), nullptr, TEXT("/Game/Tests/Broken.Broken_C")), nullptr);
	EXPECT_EQ(StaticLoadClass(APawn::StaticClass(), nullptr, TEXT("/Game/Tests/Hero.Hero_C")), Hero);
	EXPECT_NE(StaticLoadClass(APawn::StaticClass(), nullptr, TEXT("/Game/Tests/HeroWithInput.HeroWithInput_C")), nullptr);
	// Hero, HeroWithInput and Broken, each read once.
	EXPECT_EQ(Content.GetPackagesRead(), 3);
	SetContentClassLoader(nullptr);
}

// Regression: two threads loading the same class both made it, and raced on the count of reads.
TEST(PackagedContent, TwoThreadsLoadingTheSameClassGetItFromOneRead)
{
	ProcessNewlyLoadedUObjects();
	FTestContent Content;
	SetContentClassLoader(&Content);

	UClass* Loaded[2] = {};
	// A starting gate: each thread takes one off and spins until the count is zero, so neither
	// asks for the class before both are running. Without it the first thread could finish its
	// load before the second began, and the test would no longer exercise the overlap.
	std::atomic<int32> Waiting{2};
	auto Load = [&](int32 Index) {
		Waiting.fetch_sub(1);
		while (Waiting.load() > 0)
		{
			std::this_thread::yield();
		}
		// Each thread writes its own element, and the test reads them after both joins, so the
		// array needs no lock.
		Loaded[Index] = StaticLoadClass(APawn::StaticClass(), nullptr, TEXT("/Game/Tests/Rival.Rival_C"));
	};
	std::thread First(Load, 0);
	std::thread Second(Load, 1);
	First.join();
	Second.join();

	ASSERT_NE(Loaded[0], nullptr);
	EXPECT_EQ(Loaded[1], Loaded[0]);
	// The class must come with its default object, not just exist as a class.
	EXPECT_NE(Loaded[0]->GetDefaultObject(false), nullptr);
	EXPECT_EQ(Content.GetPackagesRead(), 1);
	SetContentClassLoader(nullptr);
}
}
