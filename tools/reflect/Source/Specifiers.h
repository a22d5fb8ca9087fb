// What the specifiers inside UCLASS(...) and UPROPERTY(...) mean: which are
// known, which take a value, and the flags each sets.
#pragma once

#include "Model.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace reflect
{

struct ClassSpecifiers
{
	std::uint32_t flags = 0;
	std::optional<std::string> configName;
};

// Turn macro specifiers into flags; throw InputError naming the offending one.
ClassSpecifiers interpretClassSpecifiers(const std::vector<Specifier>& specifiers, const std::string& file);
std::uint64_t interpretPropertySpecifiers(const std::vector<Specifier>& specifiers, const std::string& file);

std::uint64_t accessFlag(Access access);

} // namespace reflect
