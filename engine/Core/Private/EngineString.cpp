/*
 * Converts strings between UTF-8 and the UTF-16 units held in Data, and compares, cuts, splits and
 * formats them. Lengths and positions count units, so a character above 0xFFFF takes two. Text
 * that cannot be converted becomes U+FFFD instead of failing the call. The printf-style formatter
 * checks the kind of each argument before using it and writes <?> where it does not fit.
 */
#include "Containers/EngineString.h"

#include "Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

FString FString::FromUtf8(std::string_view Text)
{
	FString Result;
	// Valid UTF-8 never has fewer bytes than UTF-16 has units (three bytes give one unit, four
	// give two), so this reservation is enough for it.
	Result.Data.reserve(Text.size());
	for (SIZE_T I = 0; I < Text.size();)
	{
		uint32 Code = 0;
		I += Utf8::Decode(Text, I, Code);
		Result.AppendCodePoint(Code == Utf8::Invalid ? 0xFFFD : Code);
	}
	return Result;
}

void FString::AppendCodePoint(uint32 Code)
{
	if (Code >= 0x10000)
	{
		// U+1F600 leaves 0xF600: its upper bits 0x3D give 0xD83D and its low ten bits 0x200 give
		// 0xDE00.
		Code -= 0x10000;
		Data += static_cast<TCHAR>(0xD800 + (Code >> 10));
		Data += static_cast<TCHAR>(0xDC00 + (Code & 0x3FF));
	}
	else
	{
		Data += static_cast<TCHAR>(Code);
	}
}

std::string FString::ToUtf8() const
{
	std::string Out;
	Out.reserve(Data.size());
	for (SIZE_T I = 0; I < Data.size(); ++I)
	{
		uint32 Code = static_cast<uint16>(Data[I]);
		const bool bHigh = Code >= 0xD800 && Code < 0xDC00;
		// Past the end Next is 0, which is no low surrogate, so a high one in last place is
		// replaced below.
		const uint32 Next = I + 1 < Data.size() ? static_cast<uint16>(Data[I + 1]) : 0;
		if (bHigh && Next >= 0xDC00 && Next < 0xE000)
		{
			Code = 0x10000 + ((Code - 0xD800) << 10) + (Next - 0xDC00);
			++I;
		}
		else if (Code >= 0xD800 && Code < 0xE000)
		{
			// An unpaired surrogate has no UTF-8 form.
			Code = 0xFFFD;
		}
		// The lead byte tells the length and each later byte carries six bits: U+20AC becomes E2
		// 82 AC.
		if (Code < 0x80)
		{
			Out += static_cast<char>(Code);
		}
		else if (Code < 0x800)
		{
			Out += static_cast<char>(0xC0 | (Code >> 6));
			Out += static_cast<char>(0x80 | (Code & 0x3F));
		}
		else if (Code < 0x10000)
		{
			Out += static_cast<char>(0xE0 | (Code >> 12));
			Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
			Out += static_cast<char>(0x80 | (Code & 0x3F));
		}
		else
		{
			Out += static_cast<char>(0xF0 | (Code >> 18));
			Out += static_cast<char>(0x80 | ((Code >> 12) & 0x3F));
			Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
			Out += static_cast<char>(0x80 | (Code & 0x3F));
		}
	}
	return Out;
}

bool FString::Equals(const FString& Other, bool bIgnoreCase) const
{
	if (!bIgnoreCase)
	{
		return Data == Other.Data;
	}
	// The sizes must match first, as std::equal takes the length from Data alone and would read
	// past a shorter Other. Only ASCII letters are folded.
	return Data.size() == Other.Data.size() &&
		std::equal(Data.begin(), Data.end(), Other.Data.begin(), [](TCHAR A, TCHAR B) { return ToLowerAscii(A) == ToLowerAscii(B); });
}

int32 FString::FindChar(TCHAR Char) const
{
	const auto Pos = Data.find(Char);
	return Pos == std::basic_string<TCHAR>::npos ? INDEX_NONE : static_cast<int32>(Pos);
}

int32 FString::FindLastChar(TCHAR Char) const
{
	const auto Pos = Data.rfind(Char);
	return Pos == std::basic_string<TCHAR>::npos ? INDEX_NONE : static_cast<int32>(Pos);
}

FString FString::Mid(int32 Start, int32 Count) const
{
	// Start is clamped first so that Len() - Start cannot be negative. Count is not shortened for
	// a negative Start: Mid(-2, 3) of "abcd" is "abc".
	Start = std::clamp(Start, 0, Len());
	Count = std::clamp(Count, 0, Len() - Start);
	return FString(FStringView(Data).substr(static_cast<SIZE_T>(Start), static_cast<SIZE_T>(Count)));
}

std::vector<FString> FString::ParseIntoArray(TCHAR Delimiter) const
{
	std::vector<FString> Parts;
	SIZE_T Start = 0;
	for (SIZE_T I = 0; I <= Data.size(); ++I)
	{
		if (I == Data.size() || Data[I] == Delimiter)
		{
			Parts.emplace_back(FStringView(Data).substr(Start, I - Start));
			Start = I + 1;
		}
	}
	return Parts;
}

FString FString::TrimStartAndEnd() const
{
	auto IsSpace = [](TCHAR C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n'; };
	int32 First = 0;
	int32 Last = Len();
	// In a string of spaces First reaches Last, the second loop does not run and the result is
	// empty.
	while (First < Last && IsSpace(Data[static_cast<SIZE_T>(First)]))
		++First;
	while (Last > First && IsSpace(Data[static_cast<SIZE_T>(Last - 1)]))
		--Last;
	return Mid(First, Last - First);
}

FString FString::PrintfImpl(const TCHAR* Format, const FFormatArg* Args, int32 NumArgs)
{
	FString Out;
	int32 Next = 0;
	for (const TCHAR* P = Format; P && *P; ++P)
	{
		if (*P != '%')
		{
			Out.Data += *P;
			continue;
		}
		// %[-][0][width][.precision][l|ll|z]conversion
		std::string Spec = "%";
		++P;
		while (*P == '-' || *P == '0' || *P == '+' || *P == ' ' || (*P >= '1' && *P <= '9') || *P == '.')
		{
			do
			{
				Spec += static_cast<char>(*P++);
			} while (*P >= '0' && *P <= '9');
		}
		// Length modifiers are dropped because the integer cases add "ll" themselves: %d and %ld
		// both reach snprintf as %lld.
		while (*P == 'l' || *P == 'z' || *P == 'h')
		{
			++P;
		}
		const TCHAR Conv = *P;
		// A format that ends inside a specifier must leave the loop here, or its ++P would step
		// over the terminator.
		if (Conv == 0)
		{
			break;
		}
		if (Conv == '%')
		{
			Out.Data += '%';
			continue;
		}
		if (Next >= NumArgs)
		{
			Out += TEXT("<?>");
			continue;
		}
		// The argument is used up even when its kind does not fit, so later specifiers keep their
		// own arguments.
		const FFormatArg& Arg = Args[Next++];
		char Buffer[128];
		Buffer[0] = 0;
		switch (Conv)
		{
		// Text is appended directly, so Buffer does not limit its length. Here continue moves on
		// to the next format character, past the Buffer append that follows the switch.
		case 's':
			if (Arg.Kind == FFormatArg::EKind::Text)
			{
				Out += Arg.Text ? Arg.Text : TEXT("(null)");
			}
			else
			{
				Out += TEXT("<?>");
			}
			continue;
		case 'c':
			if (Arg.Kind == FFormatArg::EKind::Signed)
			{
				Out.Data += static_cast<TCHAR>(Arg.Signed);
			}
			else if (Arg.Kind == FFormatArg::EKind::Unsigned)
			{
				Out.Data += static_cast<TCHAR>(Arg.Unsigned);
			}
			else
			{
				Out += TEXT("<?>");
			}
			continue;
		case 'd':
		case 'i':
		case 'u':
		case 'x':
		case 'X':
		{
			const char C = static_cast<char>(Conv == 'i' ? 'd' : Conv);
			if (Arg.Kind == FFormatArg::EKind::Signed)
			{
				std::snprintf(Buffer, sizeof(Buffer), (Spec + "ll" + C).c_str(), static_cast<long long>(Arg.Signed));
			}
			else if (Arg.Kind == FFormatArg::EKind::Unsigned)
			{
				std::snprintf(Buffer, sizeof(Buffer), (Spec + "ll" + C).c_str(), static_cast<unsigned long long>(Arg.Unsigned));
			}
			else
			{
				Out += TEXT("<?>");
				continue;
			}
			break;
		}
		case 'f':
		case 'g':
		case 'e':
		case 'F':
		case 'G':
		case 'E':
			if (Arg.Kind == FFormatArg::EKind::Double)
			{
				std::snprintf(Buffer, sizeof(Buffer), (Spec + static_cast<char>(Conv)).c_str(), Arg.Double);
			}
			else
			{
				Out += TEXT("<?>");
				continue;
			}
			break;
		case 'p':
			if (Arg.Kind == FFormatArg::EKind::Pointer)
			{
				std::snprintf(Buffer, sizeof(Buffer), "%p", Arg.Pointer);
			}
			else
			{
				Out += TEXT("<?>");
				continue;
			}
			break;
		default:
			Out += TEXT("<?>");
			continue;
		}
		Out += FromUtf8(Buffer);
	}
	return Out;
}

FString FString::Format(const TCHAR* Pattern, std::initializer_list<FString> Args)
{
	FString Out;
	for (const TCHAR* P = Pattern; *P; ++P)
	{
		// The tests run left to right and stop at the terminator, so nothing after it is read. An
		// index without an argument stays as text: with two arguments, "{2}" is copied unchanged.
		if (*P == '{' && P[1] >= '0' && P[1] <= '9' && P[2] == '}' && static_cast<SIZE_T>(P[1] - '0') < Args.size())
		{
			Out += Args.begin()[P[1] - '0'];
			P += 2;
			continue;
		}
		Out.Data += *P;
	}
	return Out;
}
