/*
 * Finds the executable's directory and turns the command line into engine strings without the
 * program's own name. The directory uses forward slashes and ends in one, so a relative path can
 * be appended directly.
 */
#include "HAL/PlatformProcess.h"

#include "Misc/FileHelper.h"

#include "Windows/WindowsApi.h"
#include <filesystem>

FString FPlatformProcess::BaseDir()
{
	std::filesystem::path Exe;
#if defined(_WIN32)
	wchar_t Buffer[4096];
	const unsigned long Length = GetModuleFileNameW(nullptr, Buffer, static_cast<unsigned long>(std::size(Buffer)));
	Exe = std::filesystem::path(std::wstring(Buffer, Length));
#else
	std::error_code Error;
	Exe = std::filesystem::read_symlink("/proc/self/exe", Error);
#endif
#if defined(_WIN32)
	FString Dir(FStringView(Exe.parent_path().generic_wstring()));
#else
	FString Dir = FFileHelper::FromPath(Exe.parent_path());
#endif
	// The root directory already ends in a slash and gets no second one.
	if (Dir.IsEmpty() || Dir[Dir.Len() - 1] != '/')
	{
		Dir += TEXT("/");
	}
	return Dir;
}

std::vector<FString> FPlatformProcess::GetCommandLineArguments(int ArgC, char** ArgV)
{
#if defined(_WIN32)
	// The narrow arguments are in the ANSI code page, which can't hold every name.
	(void)ArgC;
	(void)ArgV;
	std::vector<FString> Args;
	int Count = 0;
	wchar_t** Wide = CommandLineToArgvW(GetCommandLineW(), &Count);
	for (int I = 1; Wide && I < Count; ++I)
	{
		Args.emplace_back(Wide[I]);
	}
	// One block holds the array and its strings, so it is freed once, after the texts were copied.
	LocalFree(Wide);
	return Args;
#else
	return ArgumentsFromBytes(ArgC, ArgV);
#endif
}

std::vector<FString> FPlatformProcess::ArgumentsFromBytes(int ArgC, char** ArgV)
{
	std::vector<FString> Args;
	for (int I = 1; I < ArgC; ++I)
	{
		// Bytes that are not UTF-8 are kept as escape units, so a file named by an argument can
		// still be opened.
		Args.push_back(FFileHelper::FromNativeName(ArgV[I]));
	}
	return Args;
}
