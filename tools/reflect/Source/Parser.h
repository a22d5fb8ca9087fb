// Reading a header's reflected classes: the UCLASS and UPROPERTY macros, the
// class's name and base, and the members they mark.
#pragma once

#include "Model.h"

#include <string>

namespace reflect
{

// Reads the UCLASSes of one header. Throws InputError on the first problem.
HeaderDecl parseHeader(const std::string& path, const std::string& text);

} // namespace reflect
