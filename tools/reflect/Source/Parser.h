#pragma once

#include "Model.h"

#include <string>

namespace reflect
{

// Reads the UCLASSes of one header. Throws InputError on the first problem.
HeaderDecl parseHeader(const std::string& path, const std::string& text);

} // namespace reflect
