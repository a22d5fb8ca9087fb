// Writing the generated code: for each header its .generated.h (the bodies
// that GENERATED_BODY expands to) and its .gen.cpp (the class and property
// records and their registration), and the module's one initialisation unit.
#pragma once

#include "Model.h"

#include <string>
#include <vector>

namespace reflect
{

struct ModuleNames
{
	std::string module;  // "Veskarin"
	std::string package; // "/Script/Veskarin"
};

std::string fileId(const ModuleNames& names, const HeaderDecl& header);

std::string generatedHeader(const ModuleNames& names, const HeaderDecl& header);
std::string generatedSource(const ModuleNames& names, const HeaderDecl& header, const std::string& absoluteHeaderPath);
std::string moduleInitSource(const ModuleNames& names, const std::vector<HeaderDecl>& headers);

} // namespace reflect
