// Writing generated files so that the build sees a change only where there is
// one, and a reader never sees half a file.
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
