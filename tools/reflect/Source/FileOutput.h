#pragma once

#include <filesystem>
#include <string>

namespace reflect
{

// Replaces the file only when its content differs, so unchanged outputs keep
// their timestamps and dependents are not rebuilt. The new content is written
// beside the file and renamed over it, so readers never see half a file.
// Returns whether the file was written; throws std::runtime_error on failure.
bool writeIfChanged(const std::filesystem::path& path, const std::string& content);

} // namespace reflect
