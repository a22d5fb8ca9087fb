/*
 * Compares new content with the file on disk and swaps in a finished temporary file if they
 * differ.
 */
#include "FileOutput.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace reflect
{

namespace
{

bool hasContent(const std::filesystem::path& path, const std::string& content)
{
	// Binary mode makes the comparison byte for byte. A file that cannot be opened counts as
	// different.
	std::ifstream in(path, std::ios::binary);
	if (!in)
	{
		return false;
	}
	const std::string existing{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
	return existing == content;
}

} // namespace

bool writeIfChanged(const std::filesystem::path& path, const std::string& content)
{
	if (hasContent(path, content))
	{
		return false;
	}
	std::filesystem::path temporary = path;
	temporary += ".tmp";
	{
		std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
		out.write(content.data(), static_cast<std::streamsize>(content.size()));
		// Closing flushes the buffer, so a late failure such as a full disk shows in the check
		// below.
		out.close();
		if (!out)
		{
			std::error_code ignored;
			std::filesystem::remove(temporary, ignored);
			throw std::runtime_error("cannot write '" + temporary.string() + "'");
		}
	}
	std::error_code error;
	std::filesystem::rename(temporary, path, error);
	if (error)
	{
		// A separate code keeps the cleanup from overwriting the rename error reported below.
		std::error_code ignored;
		std::filesystem::remove(temporary, ignored);
		throw std::runtime_error("cannot replace '" + path.string() + "': " + error.message());
	}
	return true;
}

} // namespace reflect
