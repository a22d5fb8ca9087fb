/*
 * Reads whole text files into a byte string, and converts file names between the engine's 16-bit
 * text and the system's own form. A load opens the file, checks its kind and size through the open
 * handle, then reads exactly the size reported there. Outside Windows a name byte that is not
 * valid UTF-8 travels as a lone unit from 0xDC80 to 0xDCFF: FromNativeName() makes such units and
 * ToNativeBytes() turns them back into the same bytes.
 */
#include "Misc/FileHelper.h"

#include "Utf8.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <sys/stat.h>
#if !defined(_WIN32)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace
{
// Whether a file of that kind and size is read at all; false with the reason.
bool IsReadableTextFile(bool bRegular, uint64 Size, FString& OutReason)
{
	if (!bRegular)
	{
		OutReason = TEXT("not a regular file");
		return false;
	}
	if (Size > FFileHelper::MaxTextFileSize)
	{
		OutReason = FString::Printf(TEXT("larger than %d MiB, the limit of a text file"), static_cast<int32>(FFileHelper::MaxTextFileSize >> 20));
		return false;
	}
	return true;
}

// Escaped bytes of a Linux name that is not valid UTF-8 (never produced by valid UTF-8).
constexpr uint32 EscapedByte = 0xDC00;

#if !defined(_WIN32)
// Unit 0xDCFF, for example, becomes the single byte 0xFF, while other text goes through ToUtf8().
std::string ToNativeBytes(const FString& File)
{
	std::string Bytes;
	const FStringView Units = File.View();
	for (SIZE_T I = 0; I < Units.size(); ++I)
	{
		const uint32 Unit = static_cast<uint16>(Units[I]);
		// A pair is taken whole below, so a unit in the escape range here is unpaired.
		if (Unit >= EscapedByte + 0x80 && Unit <= EscapedByte + 0xFF)
		{
			Bytes += static_cast<char>(Unit - EscapedByte);
			continue;
		}
		SIZE_T End = I + 1;
		if (Unit >= 0xD800 && Unit < 0xDC00 && End < Units.size())
		{
			// Keeps a high surrogate together with the unit after it, so that D83D DE00 is encoded
			// as one four-byte character and DE00 is not looked at alone.
			++End;
		}
		Bytes += FString(Units.substr(I, End - I)).ToUtf8();
		I = End - 1;
	}
	return Bytes;
}

// Reads an open descriptor whole; false with the reason.
bool ReadWhole(int Descriptor, std::string& OutText, FString& OutReason)
{
	struct stat Info;
	// Asks the open descriptor rather than the name, so the file checked is the one that is read.
	const bool bRegular = fstat(Descriptor, &Info) == 0 && S_ISREG(Info.st_mode);
	if (!IsReadableTextFile(bRegular, bRegular ? static_cast<uint64>(Info.st_size) : 0, OutReason))
	{
		return false;
	}
	// May throw std::bad_alloc, which LoadFileToString() catches.
	OutText.resize(static_cast<SIZE_T>(Info.st_size));
	SIZE_T Got = 0;
	while (Got < OutText.size())
	{
		const ssize_t Read = read(Descriptor, OutText.data() + Got, OutText.size() - Got);
		if (Read < 0 && errno == EINTR)
		{
			// A signal interrupted the call before any data arrived, so the same read is tried
			// again.
			continue;
		}
		// Zero means the end came before the size fstat() gave, as when the file shrank in the
		// meantime.
		if (Read <= 0)
		{
			OutReason = Read < 0 ? FString::FromUtf8(std::strerror(errno)) : FString(TEXT("the file ended early"));
			return false;
		}
		Got += static_cast<SIZE_T>(Read);
	}
	return true;
}
#else
bool ReadWhole(std::FILE* Stream, std::string& OutText, FString& OutReason)
{
	struct _stat64 Info;
	const bool bRegular = _fstat64(_fileno(Stream), &Info) == 0 && (Info.st_mode & _S_IFMT) == _S_IFREG;
	if (!IsReadableTextFile(bRegular, bRegular ? static_cast<uint64>(Info.st_size) : 0, OutReason))
	{
		return false;
	}
	OutText.resize(static_cast<SIZE_T>(Info.st_size));
	if (std::fread(OutText.data(), 1, OutText.size(), Stream) != OutText.size())
	{
		OutReason = std::ferror(Stream) ? FString(TEXT("a read failed")) : FString(TEXT("the file ended early"));
		return false;
	}
	return true;
}
#endif
}

bool FFileHelper::LoadFileToString(const FString& File, std::string& OutText, FString& OutError)
{
	OutText.clear();
	FString Reason;
	bool bRead = false;
#if defined(_WIN32)
	std::FILE* Stream = _wfopen(*File, L"rb");
	if (!Stream)
	{
		OutError = File + TEXT(": cannot be read");
		return false;
	}
#else
	// Non-blocking, so that a pipe's name fails the regular-file check instead of waiting for a writer.
	const int Stream = open(ToNativeBytes(File).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
	if (Stream < 0)
	{
		OutError = File + TEXT(": cannot be read");
		return false;
	}
#endif
	// The handle is a plain value with no destructor to close it, so a failed allocation must be
	// caught here for the close below to run.
	try
	{
		bRead = ReadWhole(Stream, OutText, Reason);
	}
	catch (const std::bad_alloc&)
	{
		Reason = TEXT("out of memory");
	}
#if defined(_WIN32)
	std::fclose(Stream);
#else
	close(Stream);
#endif
	if (!bRead)
	{
		// Swapping with an empty string also gives up the buffer of a partial read, which clear()
		// need not do.
		std::string().swap(OutText);
		OutError = File + TEXT(": cannot be read: ") + Reason;
	}
	return bRead;
}

FString FFileHelper::FromNativeName(std::string_view Bytes)
{
	FString Name;
	for (SIZE_T I = 0; I < Bytes.size();)
	{
		uint32 Code = 0;
		const SIZE_T Length = Utf8::Decode(Bytes, I, Code);
		// Runs for an invalid sequence only, one unit for each byte: E2 82 at the end of the name
		// gives DCE2 DC82.
		for (SIZE_T K = 0; Code == Utf8::Invalid && K < Length; ++K)
		{
			Name.AppendChar(static_cast<TCHAR>(EscapedByte + static_cast<unsigned char>(Bytes[I + K])));
		}
		if (Code != Utf8::Invalid)
		{
			Name.AppendCodePoint(Code);
		}
		// Decode() returns at least 1, also for invalid bytes, so the loop always moves on.
		I += Length;
	}
	return Name;
}

std::filesystem::path FFileHelper::ToPath(const FString& File)
{
#if defined(_WIN32)
	return std::filesystem::path(std::wstring(File.View()));
#else
	return std::filesystem::path(ToNativeBytes(File));
#endif
}

FString FFileHelper::FromPath(const std::filesystem::path& Path)
{
#if defined(_WIN32)
	return FString(FStringView(Path.native()));
#else
	return FromNativeName(Path.native());
#endif
}
