#include "HAL/PlatformMisc.h"

#include "Logging/LogMacros.h"
#include "Misc/FileHelper.h"
#include "Misc/StartupRecord.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include "Windows/WindowsApi.h"

DEFINE_LOG_CATEGORY_STATIC(LogCore, Log, All);

namespace
{
constexpr int32 TargetNameCapacity = 128;
TCHAR GTargetName[TargetNameCapacity] = TEXT("UE4Game");

std::mutex& DebugOutputMutex()
{
	static std::mutex Mutex;
	return Mutex;
}
FString& DebugOutput()
{
	static FString Captured;
	return Captured;
}
std::atomic<bool> GEngineExitRequested{false};
}

void FPlatformMisc::SetUBTTargetName(const TCHAR* Name)
{
	int32 I = 0;
	for (; Name && Name[I] && I < TargetNameCapacity - 1; ++I)
	{
		GTargetName[I] = Name[I];
	}
	GTargetName[I] = 0;
	FStartupRecord::Add(EStartupEvent::TargetNameSet, GTargetName);
}

const TCHAR* FPlatformMisc::GetUBTTargetName()
{
	return GTargetName;
}

void FPlatformMisc::LowLevelOutputDebugString(const TCHAR* Message)
{
	std::lock_guard Lock(DebugOutputMutex());
	DebugOutput() += Message;
#if defined(_WIN32)
	OutputDebugStringW(Message);
#else
	std::fputs(FString(Message).ToUtf8().c_str(), stderr);
	std::fflush(stderr);
#endif
}

FString FPlatformMisc::GetCapturedDebugOutput()
{
	std::lock_guard Lock(DebugOutputMutex());
	return DebugOutput();
}

void FPlatformMisc::ClearCapturedDebugOutput()
{
	std::lock_guard Lock(DebugOutputMutex());
	DebugOutput().Empty();
}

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
	if (Dir.IsEmpty() || Dir[Dir.Len() - 1] != '/')
	{
		Dir += TEXT("/");
	}
	return Dir;
}

std::vector<FString> FPlatformProcess::GetCommandLineArguments(int ArgC, char** ArgV)
{
	std::vector<FString> Args;
#if defined(_WIN32)
	// The narrow arguments are in the ANSI code page, which can't hold every name.
	(void)ArgC;
	(void)ArgV;
	int Count = 0;
	wchar_t** Wide = CommandLineToArgvW(GetCommandLineW(), &Count);
	for (int I = 1; Wide && I < Count; ++I)
	{
		Args.emplace_back(Wide[I]);
	}
	LocalFree(Wide);
#else
	for (int I = 1; I < ArgC; ++I)
	{
		Args.push_back(FFileHelper::FromNativeName(ArgV[I]));
	}
#endif
	return Args;
}

bool IsEngineExitRequested()
{
	return GEngineExitRequested.load();
}

void RequestEngineExit(const TCHAR* Reason)
{
	ENGINE_LOG(LogCore, Log, TEXT("Engine exit requested (reason: %s)"), Reason);
	GEngineExitRequested = true;
}
