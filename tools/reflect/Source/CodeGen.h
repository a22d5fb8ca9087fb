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
