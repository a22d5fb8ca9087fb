/*
 * Picks the engine directory, given relative to the executable's: the foreign one only when the
 * default has no Binaries directory and the foreign one has. EngineDir() works this out once and
 * keeps the answer.
 */
#include "Misc/Paths.h"

#include "HAL/PlatformProcess.h"
#include "Misc/CoreGlobals.h"
#include "Misc/FileHelper.h"

#include <filesystem>

FString FPaths::ChooseEngineDir(const FString& BaseDir, const TCHAR* ForeignEngineDir)
{
	const FString DefaultDir = TEXT("../../../Engine/");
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
	static const FString Dir = ChooseEngineDir(FPlatformProcess::BaseDir(), GForeignEngineDir);
	return Dir;
}
