// FName: an interned, case-insensitive name with a number. "Jump_3" is the base "Jump" with number 3;
// a trailing underscore followed by decimal digits (no leading zero, unless the digits are one "0")
// is read as the number. Numbers are stored plus one, so 0 means "no number" (NAME_NO_NUMBER_INTERNAL).
// Two names are equal when their bases match ignoring ASCII case and their numbers match; a name
// shows the base as it was first interned.
#pragma once

#include "Containers/EngineString.h"
#include "CoreTypes.h"

#include <functional>

constexpr int32 NAME_NO_NUMBER_INTERNAL = 0;
#define NAME_None FName()

class FName
{
public:
	constexpr FName() = default;
	// Interns Name (splitting off its number); null or empty gives NAME_None.
	FName(const TCHAR* Name);
	FName(const FString& Name) : FName(*Name) {}
	// Interns 7-bit text, as game code writes names ("Jump").
	FName(const ANSICHAR* Name) : FName(*FString::FromUtf8(Name ? Name : "")) {}
	// Interns Base as it stands, with the given internal number.
	FName(const TCHAR* Base, int32 InternalNumber);

	bool IsNone() const { return Index == 0 && Number == NAME_NO_NUMBER_INTERNAL; }
	int32 GetNumber() const { return Number; }
	uint32 GetComparisonIndex() const { return Index; }
	// The base text without the number.
	FString GetPlainNameString() const;
	// The base, then "_<number>" when the name has one; "None" for NAME_None.
	FString ToString() const;

	friend bool operator==(FName A, FName B) { return A.Index == B.Index && A.Number == B.Number; }
	friend bool operator!=(FName A, FName B) { return !(A == B); }
	friend bool operator<(FName A, FName B) { return A.Index != B.Index ? A.Index < B.Index : A.Number < B.Number; }

	// Splits a trailing "_<digits>" off Text; returns the internal number (0 when none) and the base length.
	static int32 ParseNumber(const TCHAR* Text, int32 Length, int32& OutBaseLength);

private:
	uint32 Index = 0; // 0 is the entry "None"
	int32 Number = NAME_NO_NUMBER_INTERNAL;
};

template <>
struct std::hash<FName>
{
	SIZE_T operator()(FName Name) const noexcept { return (static_cast<SIZE_T>(Name.GetComparisonIndex()) << 20) ^ static_cast<SIZE_T>(Name.GetNumber()); }
};

// A name made from a literal without touching the name table: the literal itself, the number read
// from its end and whether the literal is wide. It is interned when resolved.
class FLazyName
{
public:
	FLazyName(const TCHAR* InLiteral);

	const TCHAR* GetLiteral() const { return Literal; }
	int32 GetNumber() const { return Number; }
	bool IsLiteralWide() const { return bLiteralIsWide; }
	// Interns the name.
	FName Resolve() const;

private:
	const TCHAR* Literal;
	int32 Number;
	int32 BaseLength;
	bool bLiteralIsWide;
};
