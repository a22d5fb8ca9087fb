// Checking a module's classes as a whole, against each other and the classes
// of the modules it builds on.
#pragma once

#include "Diagnostics.h"
#include "Model.h"

#include <vector>

namespace reflect
{

// Checks the classes of this run against each other and the dependency
// manifests, and fills in what needs the whole hierarchy: property types,
// instancing flags and record flags. Returns the problems found.
std::vector<Diagnostic> resolveModule(std::vector<HeaderDecl>& headers, const std::vector<ClassRecord>& dependencies);

} // namespace reflect
