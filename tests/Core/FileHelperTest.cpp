// Reading the engine's text files: a file is read whole or not at all, whatever its name.
#include "Misc/FileHelper.h"
#include "Fixtures/TempFolder.h"
#include "HAL/EngineMemory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
using testing::HasSubstr;

FString Name(const std::string& Utf8)
{
	return FString::FromUtf8(Utf8);
}

TEST(FileHelper, ReadsAFileWholeUnderANameInAnyScript)
{
	FTempFolder Temp;
	// The names hold UTF-8 sequences of two, three and four bytes; the last kind needs a surrogate
	// pair wherever a character has 16 bits. Each has a folder part too, so the whole path has to
	// survive the conversion.
	const char* const Names[] = {
		"Jogos de Jos\xC3\xA9/sessi\xC3\xB3n.session",
		"\xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0/\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.session",
		"\xF0\x9D\x84\x9E music/\xF0\x9F\x8E\xAE.ini",
	};
	for (const char* Relative : Names)
	{
		const std::string File = Temp.Write(Relative, "0.5 press W\n");
		std::string Text;
		FString Error;
		EXPECT_TRUE(FFileHelper::LoadFileToString(Name(File), Text, Error)) << Error.ToUtf8();
		EXPECT_EQ(Text, "0.5 press W\n");
	}
}

TEST(FileHelper, RefusesWhatIsNotARegularFile)
{
	FTempFolder Temp;
	std::vector<std::string> Files{Temp.Path("")};
#if !defined(_WIN32)
	// This device never reaches an end, so a reader that waited for one would hang.
	Files.push_back("/dev/zero");
#endif
	for (const std::string& File : Files)
	{
		std::string Text = "old";
		FString Error;
		EXPECT_FALSE(FFileHelper::LoadFileToString(Name(File), Text, Error)) << File;
		EXPECT_THAT(Error.ToUtf8(), HasSubstr(File + ": ")) << File;
	}
}

TEST(FileHelper, RefusesAFileOverTheLimitSayingTheLimit)
{
	FTempFolder Temp;
	const std::string File = Temp.Write("big.session", "");
	// One byte over the limit: 16 * 1024 * 1024 + 1 = 16777217. Resizing gives the file that
	// length without the test having to build the content in memory.
	std::filesystem::resize_file(PathFromUtf8(File), 16 * 1024 * 1024 + 1);
	std::string Text;
	FString Error;
	EXPECT_FALSE(FFileHelper::LoadFileToString(Name(File), Text, Error));
	EXPECT_THAT(Error.ToUtf8(), HasSubstr(File + ": "));
	EXPECT_THAT(Error.ToUtf8(), HasSubstr("16 MiB"));
}

TEST(FileHelper, ReportsAnAllocationFailureAsAnErrorNamingTheFile)
{
	FTempFolder Temp;
	const std::string File = Temp.Write("DefaultInput.ini", std::string(64 * 1024, ';'));
	std::string Text;
	FString Error;
	// The file's 64 KiB can't fit under 4096 bytes. It is written before the limit is set, so that
	// the failure falls on the read.
	FMemory::SetThreadAllocationLimit(4096);
	const bool bRead = FFileHelper::LoadFileToString(Name(File), Text, Error);
	// Lifted before the expectations, which allocate strings of their own; that is why the result
	// is kept in bRead.
	FMemory::SetThreadAllocationLimit(FMemory::NoLimit);
	EXPECT_FALSE(bRead) << "read " << Text.size() << " bytes";
	EXPECT_THAT(Error.ToUtf8(), HasSubstr(File + ": "));
}
}
