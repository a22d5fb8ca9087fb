/*
 * Represents a name as an index into one shared table plus a number, so names that differ only in
 * ASCII case or in a numeric suffix share an entry. The constructor from plain text splits the
 * suffix off with ParseNumber() and interns the rest, and ToString() joins them again. FLazyName
 * only parses its literal and does not touch the table until Resolve().
 */
#include "UObject/NameTypes.h"

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
// The name table: entries by index, and a case-folded index for lookup. Names are interned from any
// thread, so it is guarded.
struct FNameTable
{
	std::mutex Mutex;
	// "None" must stay at index 0 here and in Lookup, since FName uses 0 for a null or empty base.
	std::vector<std::basic_string<TCHAR>> Entries{TEXT("None")};
	std::unordered_map<std::basic_string<TCHAR>, uint32> Lookup{{TEXT("none"), 0}};

	static FNameTable& Get()
	{
		static FNameTable Table;
		return Table;
	}

	uint32 Intern(FStringView Base)
	{
		std::basic_string<TCHAR> Folded(Base);
		for (TCHAR& C : Folded)
		{
			C = ToLowerAscii(C);
		}
		std::lock_guard Lock(Mutex);
		const auto Found = Lookup.find(Folded);
		if (Found != Lookup.end())
		{
			return Found->second;
		}
		const uint32 NewIndex = static_cast<uint32>(Entries.size());
		// The first spelling is the one kept: after "Actor", the name "ACTOR" gets the same index
		// and prints as "Actor".
		Entries.emplace_back(Base);
		Lookup.emplace(std::move(Folded), NewIndex);
		return NewIndex;
	}

	// Returns a copy made under the lock, because a growing Entries may move its strings.
	FString Text(uint32 Index)
	{
		std::lock_guard Lock(Mutex);
		return FString(FStringView(Entries[Index]));
	}
};

int32 TextLength(const TCHAR* Text)
{
	int32 Length = 0;
	while (Text && Text[Length])
	{
		++Length;
	}
	return Length;
}
}

int32 FName::ParseNumber(const TCHAR* Text, int32 Length, int32& OutBaseLength)
{
	OutBaseLength = Length;
	int32 Digits = 0;
	while (Digits < Length && Text[Length - 1 - Digits] >= '0' && Text[Length - 1 - Digits] <= '9')
	{
		++Digits;
	}
	const int32 UnderscoreAt = Length - 1 - Digits;
	// Digits must follow an underscore that is not the whole base, fit in 31 bits and have no
	// leading zero: "Name_01" keeps its text rather than becoming "Name_1".
	if (Digits == 0 || Digits > 9 || UnderscoreAt < 1 || Text[UnderscoreAt] != '_' || (Digits > 1 && Text[UnderscoreAt + 1] == '0'))
	{
		return NAME_NO_NUMBER_INTERNAL;
	}
	int32 Value = 0;
	for (int32 I = UnderscoreAt + 1; I < Length; ++I)
	{
		Value = Value * 10 + (Text[I] - '0');
	}
	OutBaseLength = UnderscoreAt;
	// The number is stored one higher than written: "Actor_5" gives a base length of 5 and the
	// number 6, and ToString() subtracts the one again.
	return Value + 1;
}

FName::FName(const TCHAR* Name)
{
	const int32 Length = TextLength(Name);
	if (Length == 0)
	{
		return;
	}
	int32 BaseLength = 0;
	Number = ParseNumber(Name, Length, BaseLength);
	Index = FNameTable::Get().Intern(FStringView(Name, static_cast<SIZE_T>(BaseLength)));
}

// Takes Base whole, without looking for a suffix; InternalNumber is already the stored form, one
// above the printed number.
FName::FName(const TCHAR* Base, int32 InternalNumber) : Index(Base && *Base ? FNameTable::Get().Intern(FStringView(Base)) : 0), Number(InternalNumber)
{
}

FString FName::GetPlainNameString() const
{
	return FNameTable::Get().Text(Index);
}

FString FName::ToString() const
{
	FString Result = GetPlainNameString();
	if (Number != NAME_NO_NUMBER_INTERNAL)
	{
		Result += FString::Printf(TEXT("_%d"), Number - 1);
	}
	return Result;
}

// Keeps the pointer and not a copy, so the text must outlive this object.
FLazyName::FLazyName(const TCHAR* InLiteral) : Literal(InLiteral), Number(0), BaseLength(0), bLiteralIsWide(sizeof(*InLiteral) > 1)
{
	Number = FName::ParseNumber(InLiteral, TextLength(InLiteral), BaseLength);
}

FName FLazyName::Resolve() const
{
	// With a suffix the literal runs on past its base, so the base is copied to get a terminated
	// text of its own.
	const std::basic_string<TCHAR> Base(Literal, static_cast<SIZE_T>(BaseLength));
	return FName(Base.c_str(), Number);
}
