/*
 * Checks how a name splits into a base and a number, how names compare, and that a lazy name
 * resolves to the same name as its literal.
 */
#include "UObject/NameTypes.h"

#include <gtest/gtest.h>

namespace
{
struct FNameCase
{
	const TCHAR* Text;
	const TCHAR* Base;
	// One more than the number written: _3 is held as 4 and _0 as 1, which keeps a value free for
	// no number.
	int32 InternalNumber;
};

TEST(Name, SplitsATrailingNumberOffTheBase)
{
	// A suffix stays in the base when it has a leading zero, no digits, nothing before it, or ten
	// digits, even though 1234567890 would fit an int32.
	const FNameCase Cases[] = {
		{TEXT("Veskarin"), TEXT("Veskarin"), NAME_NO_NUMBER_INTERNAL},
		{TEXT("PawnInputComponent0"), TEXT("PawnInputComponent0"), NAME_NO_NUMBER_INTERNAL},
		{TEXT("Jump_3"), TEXT("Jump"), 4},
		{TEXT("Jump_0"), TEXT("Jump"), 1},
		{TEXT("Jump_03"), TEXT("Jump_03"), NAME_NO_NUMBER_INTERNAL},
		{TEXT("Jump_"), TEXT("Jump_"), NAME_NO_NUMBER_INTERNAL},
		{TEXT("_7"), TEXT("_7"), NAME_NO_NUMBER_INTERNAL},
		{TEXT("A_1234567890"), TEXT("A_1234567890"), NAME_NO_NUMBER_INTERNAL},
	};
	for (const FNameCase& Case : Cases)
	{
		const FName Name(Case.Text);
		EXPECT_EQ(Name.GetPlainNameString(), Case.Base) << FString(Case.Text).ToUtf8();
		EXPECT_EQ(Name.GetNumber(), Case.InternalNumber) << FString(Case.Text).ToUtf8();
		EXPECT_EQ(Name.ToString(), Case.Text);
	}
}

TEST(Name, ComparesIgnoringCaseAndKeepsTheFirstSpelling)
{
	const FName First(TEXT("MoveForwardCaseProbe"));
	const FName Second(TEXT("moveforwardcaseprobe"));
	EXPECT_EQ(First, Second);
	// The spelling is unusual, so that no earlier name has already fixed its case.
	EXPECT_EQ(Second.ToString(), TEXT("MoveForwardCaseProbe"));
	EXPECT_NE(FName(TEXT("Jump_1")), FName(TEXT("Jump_2")));
	EXPECT_TRUE(FName(TEXT("")).IsNone());
	EXPECT_EQ(FName(TEXT("None")), NAME_None);
}

TEST(LazyName, KeepsTheLiteralAndResolvesToTheSameName)
{
	const FLazyName Lazy(TEXT("Engine_2"));
	EXPECT_TRUE(Lazy.IsLiteralWide());
	EXPECT_EQ(Lazy.GetNumber(), 3);
	EXPECT_EQ(Lazy.Resolve(), FName(TEXT("Engine_2")));
}
}
