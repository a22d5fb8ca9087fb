// A module's manifest: one line for each reflected class (name, base, flags,
// package), read by the modules that build on it.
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
