/*
 * Sets the project name of a game-agnostic executable and chooses the engine directory by looking
 * for its Binaries folder.
 */
#include "Misc/CoreGlobals.h"

#include "HAL/PlatformMisc.h"
#include "Misc/FileHelper.h"

#include <filesystem>

bool FApp::SetProjectNameFromCommandLine(const FString& Name)
{
	if (!GIsGameAgnosticExe || Name.IsEmpty())
	{
		return false;
	}
	// The copy stops at 63 characters, so slot 63 is zero and ends the name: 70 characters lose
	// their last 7.
	int32 I = 0;
	for (; I < Name.Len() && I < 63; ++I)
	{
		GInternalProjectName[I] = Name[I];
	}
	for (; I < 64; ++I)
	{
		GInternalProjectName[I] = 0;
	}
	return true;
}

FString FPaths::ChooseEngineDir(const FString& BaseDir, const TCHAR* ForeignEngineDir)
{
	const FString DefaultDir = TEXT("../../../Engine/");
	// The error_code overload makes an unreadable path count as absent instead of throwing.
	auto HasBinaries = [&](const FString& Dir) {
		std::error_code Error;
		return std::filesystem::is_directory(FFileHelper::ToPath(BaseDir + Dir + TEXT("Binaries")), Error);
	};
	if (!HasBinaries(DefaultDir) && ForeignEngineDir && HasBinaries(ForeignEngineDir))
	{
		return ForeignEngineDir;
	}
	return DefaultDir;
}

FString FPaths::EngineDir()
{
	// Chosen on the first call and kept; a later change of GForeignEngineDir has no effect.
	static const FString Dir = ChooseEngineDir(FPlatformProcess::BaseDir(), GForeignEngineDir);
	return Dir;
}
