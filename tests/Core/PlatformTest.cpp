/*
 * Checks the platform layer, the allocator and the choice of engine folder through static calls
 * whose state outlives a test. The first test therefore puts the target name back, and the second
 * clears the captured text before writing to it. The allocator test reads a per-thread counter as
 * a difference and lifts the limit it sets. The path test builds real folders, because the choice
 * depends on which Binaries folders exist on disk.
 */
#include "HAL/EngineMemory.h"
#include "HAL/PlatformMisc.h"
#include "Misc/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{
TEST(PlatformMisc, TargetNameKeepsAtMost127Units)
{
	const FString Saved = FPlatformMisc::GetUBTTargetName();
	std::basic_string<TCHAR> Long(200, TEXT('x'));
	FPlatformMisc::SetUBTTargetName(Long.c_str());
	EXPECT_EQ(FString(FPlatformMisc::GetUBTTargetName()).Len(), 127);
	// A short name after the long one shows that nothing of the longer text is left behind it.
	FPlatformMisc::SetUBTTargetName(TEXT("Short"));
	EXPECT_EQ(FString(FPlatformMisc::GetUBTTargetName()), TEXT("Short"));
	FPlatformMisc::SetUBTTargetName(*Saved);
}

TEST(PlatformMisc, KeepsWhatItWroteToTheDebuggerOutput)
{
	FPlatformMisc::ClearCapturedDebugOutput();
	FPlatformMisc::LowLevelOutputDebugString(TEXT("one\n"));
	FPlatformMisc::LowLevelOutputDebugString(TEXT("two\n"));
	EXPECT_EQ(FPlatformMisc::GetCapturedDebugOutput(), TEXT("one\ntwo\n"));
}

TEST(Memory, AlignsCountsAndFailsOnRequest)
{
	const uint64 Before = FMemory::GetThreadAllocationCount();
	void* Default = FMemory::Malloc(24);
	void* Wide = FMemory::Malloc(8, 64);
	void* Empty = FMemory::Malloc(0);
	EXPECT_EQ(reinterpret_cast<UPTRINT>(Default) % FMemory::DEFAULT_ALIGNMENT, 0u);
	EXPECT_EQ(reinterpret_cast<UPTRINT>(Wide) % 64, 0u);
	EXPECT_NE(Empty, nullptr);
	// Three, so the request for zero bytes counts as an allocation like the others.
	EXPECT_EQ(FMemory::GetThreadAllocationCount() - Before, 3u);
	FMemory::Free(Default);
	FMemory::Free(Wide);
	FMemory::Free(Empty);
	FMemory::Free(nullptr);

	FMemory::SetThreadAllocationLimit(0);
	EXPECT_EQ(FMemory::Malloc(16), nullptr);
	FMemory::SetThreadAllocationLimit(FMemory::NoLimit);

	// Only the second request from now fails.
	FMemory::SetThreadAllocationFailure(2);
	// A braced list is evaluated left to right, so Blocks[1] holds the second request.
	void* Blocks[3] = {FMemory::Malloc(16), FMemory::Malloc(16), FMemory::Malloc(16)};
	EXPECT_NE(Blocks[0], nullptr);
	EXPECT_EQ(Blocks[1], nullptr);
	EXPECT_NE(Blocks[2], nullptr);
	for (void* Block : Blocks)
	{
		FMemory::Free(Block);
	}
}

TEST(Paths, EngineDirFallsBackToTheForeignDirOnlyWhenItHasBinaries)
{
	namespace fs = std::filesystem;
	const fs::path Root = fs::temp_directory_path() / ("veskarin-paths-" + std::to_string(reinterpret_cast<UPTRINT>(&Root)));
	const fs::path Exe = Root / "a/b/c/Binaries/Win64";
	fs::create_directories(Exe);
	const FString Base = FString::FromUtf8(Exe.generic_string() + "/");
	// From a/b/c/Binaries/Win64, three steps up reach a/b and four reach a, so the candidates are
	// a/b/Engine and a/Other/Engine.
	const TCHAR* Foreign = TEXT("../../../../Other/Engine/");

	EXPECT_EQ(FPaths::ChooseEngineDir(Base, Foreign), TEXT("../../../Engine/")); // neither has binaries
	fs::create_directories(Root / "a/Other/Engine/Binaries");
	EXPECT_EQ(FPaths::ChooseEngineDir(Base, Foreign), Foreign);
	fs::create_directories(Root / "a/b/Engine/Binaries");
	EXPECT_EQ(FPaths::ChooseEngineDir(Base, Foreign), TEXT("../../../Engine/")); // the usual place wins
	fs::remove_all(Root);
}
}
