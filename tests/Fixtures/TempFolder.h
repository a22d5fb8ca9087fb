#pragma once

// A folder of its own under the temporary folder for a test's files. Paths are UTF-8 text, as the
// engine's command line takes them; on Linux they are the names' bytes as they stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

inline std::filesystem::path PathFromUtf8(const std::string& Text)
{
#if defined(_WIN32)
	return std::filesystem::path(std::u8string(Text.begin(), Text.end()));
#else
	return std::filesystem::path(Text);
#endif
}

inline std::string Utf8FromPath(const std::filesystem::path& Path)
{
#if defined(_WIN32)
	const std::u8string Text = Path.u8string();
	return std::string(Text.begin(), Text.end());
#else
	return Path.string();
#endif
}

// Removed with everything in it.
class FTempFolder
{
public:
	FTempFolder()
	{
		const testing::TestInfo* Test = testing::UnitTest::GetInstance()->current_test_info();
		std::string Name = std::string("veskarin-") + Test->test_suite_name() + "-" + Test->name() + "-";
		std::replace_if(
			Name.begin(), Name.end(), [](char C) { return !std::isalnum(static_cast<unsigned char>(C)) && C != '-'; }, '_');
		std::random_device Random;
		Root = std::filesystem::temp_directory_path() / (Name + std::to_string(Random()));
		std::filesystem::create_directories(Root);
	}
	~FTempFolder()
	{
		std::error_code Ignored;
		std::filesystem::remove_all(Root, Ignored);
	}
	FTempFolder(const FTempFolder&) = delete;
	FTempFolder& operator=(const FTempFolder&) = delete;

	std::string Path(const std::string& Relative) const { return Utf8FromPath(Root / PathFromUtf8(Relative)); }
	std::string Write(const std::string& Relative, const std::string& Text) const
	{
		const std::filesystem::path File = Root / PathFromUtf8(Relative);
		std::filesystem::create_directories(File.parent_path());
		std::ofstream(File, std::ios::binary) << Text;
		return Utf8FromPath(File);
	}

	std::filesystem::path Root;
};
