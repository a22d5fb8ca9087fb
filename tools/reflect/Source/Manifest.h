#pragma once

#include "Diagnostics.h"
#include "Model.h"

#include <string>
#include <vector>

namespace reflect
{

// Manifest lines: "class <Name> <Base or -> <flags hex> <package>"; '#' starts a comment line.
std::vector<ClassRecord> readManifest(const std::string& path, const std::string& text, std::vector<Diagnostic>& errors);

std::string writeManifest(const std::string& module, const std::string& package, const std::vector<HeaderDecl>& headers);

} // namespace reflect
