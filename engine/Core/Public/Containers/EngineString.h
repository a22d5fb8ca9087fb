// FString: the engine's growable 16-bit text. Holds no embedded zero; *Str is always a
// NUL-terminated text. Printf takes the engine's format (%s for TCHAR text, %d, %u, %f, %g, %x, %c,
// %%) and checks argument kinds at run time: a mismatched argument prints as "<?>" and never reads
// memory it was not given.
#pragma once

#include "CoreTypes.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

using FStringView = std::basic_string_view<TCHAR>;

// One Printf argument, kept by kind.
struct FFormatArg
{
	enum class EKind : uint8
	{
		Signed,
		Unsigned,
		Double,
		Text,
		Pointer
	} Kind;
	union {
		int64 Signed;
		uint64 Unsigned;
		double Double;
		const TCHAR* Text;
		const void* Pointer;
	};

	template <typename T>
	FFormatArg(T Value) requires std::is_integral_v<T> && std::is_signed_v<T> : Kind(EKind::Signed), Signed(Value)
	{
	}
	template <typename T>
	FFormatArg(T Value) requires std::is_integral_v<T> && std::is_unsigned_v<T> : Kind(EKind::Unsigned), Unsigned(Value)
	{
	}
	template <typename T>
	FFormatArg(T Value) requires std::is_enum_v<T> : Kind(EKind::Signed), Signed(static_cast<int64>(Value))
	{
	}
	FFormatArg(double Value) : Kind(EKind::Double), Double(Value) {}
	FFormatArg(const TCHAR* Value) : Kind(EKind::Text), Text(Value) {}
	FFormatArg(TCHAR* Value) : Kind(EKind::Text), Text(Value) {}
	FFormatArg(const void* Value) : Kind(EKind::Pointer), Pointer(Value) {}
};

class FString
{
public:
	FString() = default;
	FString(const TCHAR* Text) : Data(Text ? Text : TEXT("")) {}
	FString(FStringView Text) : Data(Text) {}
	// Decodes UTF-8; each sequence that is not valid UTF-8 becomes one U+FFFD and reading goes on
	// with the byte that broke it.
	static FString FromUtf8(std::string_view Text);

	const TCHAR* operator*() const { return Data.c_str(); }
	int32 Len() const { return static_cast<int32>(Data.size()); }
	bool IsEmpty() const { return Data.empty(); }
	void Empty() { Data.clear(); }
	FStringView View() const { return Data; }
	TCHAR operator[](int32 Index) const { return Data[static_cast<SIZE_T>(Index)]; }

	FString& operator+=(const FString& Other)
	{
		Data += Other.Data;
		return *this;
	}
	FString& operator+=(const TCHAR* Other)
	{
		Data += Other;
		return *this;
	}
	FString& operator+=(TCHAR Char)
	{
		Data += Char;
		return *this;
	}
	FString& AppendChar(TCHAR Char)
	{
		Data += Char;
		return *this;
	}
	// Appends Code (up to U+10FFFF) as one unit or a surrogate pair.
	void AppendCodePoint(uint32 Code);
	friend FString operator+(FString Left, const FString& Right) { return Left += Right; }
	friend FString operator+(FString Left, const TCHAR* Right) { return Left += Right; }
	friend FString operator+(const TCHAR* Left, const FString& Right) { return FString(Left) += Right; }

	// Case-sensitive equality.
	friend bool operator==(const FString& A, const FString& B) { return A.Data == B.Data; }
	friend bool operator==(const FString& A, const TCHAR* B) { return A.Data == (B ? B : TEXT("")); }
	friend bool operator<(const FString& A, const FString& B) { return A.Data < B.Data; }
	// Equality ignoring the case of ASCII letters.
	bool Equals(const FString& Other, bool bIgnoreCase) const;

	// Index of the first (or, FromEnd, the last) unit equal to Char; INDEX_NONE when absent.
	int32 FindChar(TCHAR Char) const;
	int32 FindLastChar(TCHAR Char) const;
	bool Contains(FStringView Sub) const { return Data.find(Sub) != std::basic_string<TCHAR>::npos; }
	bool StartsWith(FStringView Prefix) const { return Data.starts_with(Prefix); }
	FString Mid(int32 Start, int32 Count = INT32_MAX) const;
	FString Left(int32 Count) const { return Mid(0, Count); }
	FString RightChop(int32 Count) const { return Mid(Count); }
	FString TrimStartAndEnd() const;
	// The parts between the Delimiter units, empty ones included: "a,,b" gives "a", "", "b".
	std::vector<FString> ParseIntoArray(TCHAR Delimiter) const;

	// The text as UTF-8, for the console and files; an unpaired surrogate becomes U+FFFD.
	std::string ToUtf8() const;

	template <typename... ArgTypes>
	static FString Printf(const TCHAR* Format, ArgTypes... Args)
	{
		const FFormatArg Packed[] = {FFormatArg(Args)..., FFormatArg(0)};
		return PrintfImpl(Format, Packed, sizeof...(Args));
	}
	// Replaces {0}, {1}, ... by the arguments; other text is kept as it stands.
	static FString Format(const TCHAR* Pattern, std::initializer_list<FString> Args);

	static FString PrintfImpl(const TCHAR* Format, const FFormatArg* Args, int32 NumArgs);

private:
	std::basic_string<TCHAR> Data;
};

// Lower-cases an ASCII letter; other units unchanged.
inline TCHAR ToLowerAscii(TCHAR C)
{
	return (C >= 'A' && C <= 'Z') ? static_cast<TCHAR>(C + ('a' - 'A')) : C;
}
