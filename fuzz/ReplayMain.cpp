// Feeds saved inputs to a fuzz target without the fuzzing engine, so every compiler and platform runs
// the seed corpus as an ordinary test. Arguments are files or folders of files; a folder is read in
// name order. Exits 1 when an input can't be read or nothing was given.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size);

namespace
{
bool Replay(const std::filesystem::path& File)
{
	std::ifstream Stream(File, std::ios::binary);
	if (!Stream)
	{
		std::fprintf(stderr, "%s: cannot be read\n", File.string().c_str());
		return false;
	}
	const std::string Bytes((std::istreambuf_iterator<char>(Stream)), std::istreambuf_iterator<char>());
	if (Stream.bad())
	{
		std::fprintf(stderr, "%s: cannot be read\n", File.string().c_str());
		return false;
	}
	std::printf("%s (%zu bytes)\n", File.string().c_str(), Bytes.size());
	std::fflush(stdout);
	LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size());
	return true;
}
}

int main(int ArgC, char** ArgV)
{
	std::vector<std::filesystem::path> Files;
	for (int Index = 1; Index < ArgC; ++Index)
	{
		const std::filesystem::path Path(ArgV[Index]);
		if (!std::filesystem::is_directory(Path))
		{
			Files.push_back(Path);
			continue;
		}
		std::vector<std::filesystem::path> InFolder;
		for (const auto& Entry : std::filesystem::directory_iterator(Path))
		{
			if (Entry.is_regular_file())
			{
				InFolder.push_back(Entry.path());
			}
		}
		std::sort(InFolder.begin(), InFolder.end());
		Files.insert(Files.end(), InFolder.begin(), InFolder.end());
	}
	if (Files.empty())
	{
		std::fprintf(stderr, "usage: %s <input file or folder>...\n", ArgV[0]);
		return 1;
	}
	for (const auto& File : Files)
	{
		if (!Replay(File))
		{
			return 1;
		}
	}
	std::printf("%zu inputs replayed\n", Files.size());
	return 0;
}
