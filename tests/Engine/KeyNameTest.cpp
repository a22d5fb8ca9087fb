// Key names are names: found whatever case they are written in, whichever spelling the name table
// saw first.
#include "GameFramework/InputSettings.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
struct FKeyNameRow
{
	const TCHAR* Name;
	bool bKnown;
};

// Each spelling is the first the name table sees in this process, so it is the one it shows.
TEST(KeyNames, AreFoundIgnoringTheCaseTheyWereFirstSeenIn)
{
	const FKeyNameRow Rows[] = {{TEXT("q"), true}, {TEXT("f7"), true}, {TEXT("f12"), true}, {TEXT("nINE"), true}, {TEXT("leftshift"), true},
		{TEXT("gamepad_righttriggeraxis"), true}, {TEXT("f13"), false}, {TEXT("f0"), false}, {TEXT("qq"), false}, {TEXT("ten"), false}};
	std::vector<FName> Keys;
	for (const FKeyNameRow& Row : Rows)
	{
		Keys.emplace_back(Row.Name);
		ASSERT_TRUE(Keys.back().ToString() == FString(Row.Name)) << FString(Row.Name).ToUtf8() << " was interned in another spelling";
	}
	for (SIZE_T I = 0; I < Keys.size(); ++I)
	{
		EXPECT_EQ(EKeys::IsKnownKey(Keys[I]), Rows[I].bKnown) << FString(Rows[I].Name).ToUtf8();
	}
}
}
