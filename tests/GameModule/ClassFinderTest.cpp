// Finding a class by its content path from inside an object constructor.
#include "ClassFinder.h"
#include "ContentFixture.h"
#include "GameFramework/Info.h"
#include "GameFramework/Pawn.h"
#include "HAL/PlatformMisc.h"
#include "TestActors.h"
#include "UObject/CompiledInDefer.h"
#include "UObject/GCObject.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Shared by all tests of this suite. SetUpTestSuite hands its address to the loader hook once, so
// the object needs static storage to stay valid for as long as finders may load through it.
FTestContent GContent;

class ClassFinder : public testing::Test
{
protected:
	// Runs once, before the first test. The loader has to be in place before the default objects
	// are built, because the game mode's constructor makes its own lookup at that moment.
	static void SetUpTestSuite()
	{
		SetContentClassLoader(&GContent);
		ProcessNewlyLoadedUObjects();
	}
	void SetUp() override { FPlatformMisc::ClearCapturedDebugOutput(); }
	// Some tests assign Action directly and leave it set. Clearing it here keeps the next probe
	// from running another test's lambda.
	void TearDown() override { UConstructorProbe::Action = nullptr; }

	// Runs Action inside an object constructor.
	static void InConstructor(void (*Action)())
	{
		// A finder may be made only while an object constructor is running, so the probe object
		// exists just to run this callback. Action is a plain function pointer and cannot capture,
		// which is why inputs and results travel through the globals below.
		UConstructorProbe::Action = Action;
		NewObject<UConstructorProbe>(GetTransientPackage());
		UConstructorProbe::Action = nullptr;
	}
};

// What a finder saw, taken while it lived.
const TCHAR* GPath = nullptr;
// FindPawnClass overwrites all three results on each run, so a failed lookup sets GFound back to
// null instead of leaving the class of the case before.
UClass* GFound = nullptr;
bool GRegistered = false;
bool GHeldByReferencer = false;

void FindPawnClass()
{
	// The finder dies when this function returns, so everything the tests need is copied out
	// before then.
	FClassFinder<APawn> Finder(GPath);
	GFound = Finder.FoundClass;
	GRegistered = Finder.IsRegistered();
	// Without a referencer the search runs over an empty list and the answer is false.
	const auto Holders = FGCObject::GGCObjectReferencer ? FGCObject::GGCObjectReferencer->GetReferencedObjects() : std::vector<FGCObject*>();
	GHeldByReferencer = std::find(Holders.begin(), Holders.end(), &Finder) != Holders.end();
}

struct FPathCase
{
	const TCHAR* Path;
	const TCHAR* FoundClass; // none: nothing found, and the message names Searched
	// The path named in the failure message, after quotes are stripped and a class name is added.
	// It is null in rows that find a class.
	const TCHAR* Searched;
};

TEST_F(ClassFinder, BuildsTheClassPathFromTheContentPath)
{
	// A path without a dot gets its last name appended with _C: /Game/Tests/Hero becomes
	// /Game/Tests/Hero.Hero_C. A dot anywhere, even in a folder name, leaves the path as it is,
	// and so does a missing slash. A trailing slash gives an empty last name, hence "._C". Quotes
	// are cut at the first and last apostrophe, so Odd'Name keeps its inner one.
	const FPathCase Cases[] = {
		{TEXT("/Game/KellowKit/Blueprints/KellowCharacter"), TEXT("/Game/KellowKit/Blueprints/KellowCharacter.KellowCharacter_C"), nullptr},
		{TEXT("Blueprint'/Game/Tests/Hero'"), TEXT("/Game/Tests/Hero.Hero_C"), nullptr},
		{TEXT("/Game/Tests/Hero.Hero_C"), TEXT("/Game/Tests/Hero.Hero_C"), nullptr},
		{TEXT("/Game/My.Folder/Thing"), nullptr, TEXT("/Game/My.Folder/Thing")},
		{TEXT("NoSlashNoDot"), nullptr, TEXT("NoSlashNoDot")},
		{TEXT("/Game/Tests/"), nullptr, TEXT("/Game/Tests/._C")},
		{TEXT(""), nullptr, TEXT("")},
		{nullptr, nullptr, TEXT("")},
		{TEXT("Class'/Game/Missing/Hero'"), nullptr, TEXT("/Game/Missing/Hero.Hero_C")},
		{TEXT("Class'/Game/Odd'Name'"), nullptr, TEXT("/Game/Odd'Name.Odd'Name_C")},
		{TEXT("/Game/Tests/NotAPawn"), nullptr, TEXT("/Game/Tests/NotAPawn.NotAPawn_C")},
		{TEXT("/Game/Tests/Broken"), nullptr, TEXT("/Game/Tests/Broken.Broken_C")},
	};
	for (const FPathCase& Case : Cases)
	{
		const std::string Label = Case.Path ? FString(Case.Path).ToUtf8() : "(null)";
		// The captured text accumulates and is compared as a whole, so each case has to start with
		// none.
		FPlatformMisc::ClearCapturedDebugOutput();
		GPath = Case.Path;
		InConstructor(&FindPawnClass);
		if (Case.FoundClass)
		{
			ASSERT_NE(GFound, nullptr) << Label;
			EXPECT_EQ(GFound->GetPathName(), Case.FoundClass) << Label;
			EXPECT_TRUE(GFound->IsRooted()) << Label;
			EXPECT_TRUE(FPlatformMisc::GetCapturedDebugOutput().IsEmpty()) << Label;
		}
		else
		{
			EXPECT_EQ(GFound, nullptr) << Label;
			EXPECT_EQ(FPlatformMisc::GetCapturedDebugOutput(), FString::Printf(TEXT("CDO Constructor (ConstructorProbe): Failed to find %s\n"), Case.Searched))
				<< Label;
		}
	}
}

TEST_F(ClassFinder, AFinderIsHeldByTheReferencerWhileItLivesAndLeavesIt)
{
	// The game mode's own finder registered while its default object was built.
	ASSERT_NE(FGCObject::GGCObjectReferencer, nullptr);
	// The game mode's finder is already in the list, so the check at the end compares with this
	// count and not with zero.
	const SIZE_T Before = FGCObject::GGCObjectReferencer->GetReferencedObjects().size();
	GPath = TEXT("/Game/Tests/Hero");
	InConstructor(&FindPawnClass);
	EXPECT_TRUE(GRegistered);
	EXPECT_TRUE(GHeldByReferencer);
	EXPECT_TRUE(FGCObject::GGCObjectReferencer->IsRooted());
	EXPECT_EQ(FGCObject::GGCObjectReferencer->GetOuter(), GetTransientPackage());
	EXPECT_EQ(FGCObject::GGCObjectReferencer->GetReferencedObjects().size(), Before);
}

TEST_F(ClassFinder, AfterTheEngineWasAskedToExitAFinderDoesNotRegisterButTheClassStaysRooted)
{
	RequestEngineExit(TEXT("test"));
	GPath = TEXT("/Game/Tests/Hero");
	InConstructor(&FindPawnClass);
	EXPECT_FALSE(GRegistered);
	EXPECT_FALSE(GHeldByReferencer);
	ASSERT_NE(GFound, nullptr);
	// With no entry in the referencer, the root flag is what keeps the class from being collected.
	EXPECT_TRUE(GFound->IsRooted());
}

// A collector that records what it is handed and keeps or clears it.
struct FTestCollector : FReferenceCollector
{
	bool bClear = false;
	std::vector<UObject*> Handed;
	void HandleObjectReference(UObject*& Object, const UObject* ReferencingObject, const FProperty* ReferencingProperty) override
	{
		EXPECT_EQ(ReferencingObject, nullptr);
		EXPECT_EQ(ReferencingProperty, nullptr);
		// Recorded before any clearing, so Handed shows what the finder passed in and not what it
		// got back.
		Handed.push_back(Object);
		if (bClear)
		{
			Object = nullptr;
		}
	}
};

TEST_F(ClassFinder, ReportsItsClassToTheCollectorAndTakesBackWhatTheCollectorLeaves)
{
	UConstructorProbe::Action = [] {
		FClassFinder<APawn> Finder(TEXT("/Game/Tests/Hero"));
		UClass* Hero = Finder.FoundClass;
		FTestCollector Keep;
		Finder.AddReferencedObjects(Keep);
		EXPECT_EQ(Keep.Handed, std::vector<UObject*>{Hero});
		EXPECT_EQ(Finder.FoundClass, Hero);

		FTestCollector Clear;
		Clear.bClear = true;
		Finder.AddReferencedObjects(Clear);
		EXPECT_EQ(Finder.FoundClass, nullptr);
		FTestCollector AfterClear;
		// A finder without a class still makes the call, so the collector records one null entry
		// and not an empty list.
		Finder.AddReferencedObjects(AfterClear);
		EXPECT_EQ(AfterClear.Handed, std::vector<UObject*>{nullptr});
		EXPECT_EQ(Finder.FoundClass, nullptr);

		// A class that is not a pawn class is reported as none.
		Finder.FoundClass = AInfo::StaticClass();
		// The wrong class is filtered before the collector sees it, and the null that comes back
		// then replaces FoundClass.
		FTestCollector Wrong;
		Finder.AddReferencedObjects(Wrong);
		EXPECT_EQ(Wrong.Handed, std::vector<UObject*>{nullptr});
		EXPECT_EQ(Finder.FoundClass, nullptr);

		EXPECT_EQ(Finder.GetReferencerName(), TEXT("FClassFinder"));
		FString PropertyName;
		EXPECT_FALSE(Finder.GetReferencerPropertyName(Hero, PropertyName));
	};
	NewObject<UConstructorProbe>(GetTransientPackage());
}

TEST_F(ClassFinder, CollectionKeepsWhatAFinderHolds)
{
	// Static, because the lambda must stay captureless to fit the function pointer. The finder is
	// on the heap so that it outlives the constructor that made it, and the delete at the end
	// unregisters it.
	static FClassFinder<APawn>* Held = nullptr;
	UConstructorProbe::Action = [] { Held = new FClassFinder<APawn>(TEXT("/Game/Tests/Hero")); };
	NewObject<UConstructorProbe>(GetTransientPackage());
	ASSERT_NE(Held->FoundClass, nullptr);
	Held->FoundClass->RemoveFromRoot(); // only the finder keeps it now
	CollectGarbage();
	ASSERT_NE(Held->FoundClass, nullptr);
	EXPECT_FALSE(Held->FoundClass->HasAnyInternalFlags(EInternalObjectFlags::Unreachable));
	delete Held;
}

using ClassFinderDeathTest = ClassFinder;

TEST_F(ClassFinderDeathTest, OneApostropheStopsTheProcess)
{
	// The statement runs in a child process, so the fatal stop ends the child while the test goes
	// on. An opening apostrophe without a closing one is a format error, unlike none or a pair.
	EXPECT_DEATH(
		{
			UConstructorProbe::Action = [] { FClassFinder<APawn> Finder(TEXT("Class'/Game/Tests/Hero")); };
			NewObject<UConstructorProbe>(GetTransientPackage());
		},
		"Bad path name: Class'/Game/Tests/Hero, missing ' or an incorrect format");
}

TEST_F(ClassFinderDeathTest, OutsideAConstructorStopsTheProcess)
{
	EXPECT_DEATH({ FClassFinder<APawn> Finder(TEXT("/Game/Tests/Hero")); }, "FObjectFinders can't be used outside of constructors to find /Game/Tests/Hero");
}
}
