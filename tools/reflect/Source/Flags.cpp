/*
 * Turns flag words into the text that generated code and manifests carry. Each table pairs single
 * bits with enumerator names, and both expression functions pass their table to one shared
 * template that joins the names of the set bits, then wrap the result in a cast. A bit without a
 * table row is dropped silently, so a new flag needs a row here as well as its constant.
 */
#include "Flags.h"

#include <cstdio>
#include <utility>

namespace reflect
{

namespace
{

// Ascending by value: the order names appear in generated code.
constexpr std::pair<std::uint32_t, const char*> classFlagNames[] = {
	{ClassFlag::Abstract, "CLASS_Abstract"},
	{ClassFlag::Config, "CLASS_Config"},
	{ClassFlag::Transient, "CLASS_Transient"},
	{ClassFlag::MatchedSerializers, "CLASS_MatchedSerializers"},
	{ClassFlag::Native, "CLASS_Native"},
	{ClassFlag::NotPlaceable, "CLASS_NotPlaceable"},
	{ClassFlag::MinimalAPI, "CLASS_MinimalAPI"},
	{ClassFlag::DefaultToInstanced, "CLASS_DefaultToInstanced"},
	{ClassFlag::HasInstancedReference, "CLASS_HasInstancedReference"},
	{ClassFlag::Intrinsic, "CLASS_Intrinsic"},
};

// Keep this table ascending too, since names come out in row order. The values are 64-bit because
// the access specifier flags lie above bit 31.
constexpr std::pair<std::uint64_t, const char*> propertyFlagNames[] = {
	{PropertyFlag::Edit, "CPF_Edit"},
	{PropertyFlag::BlueprintVisible, "CPF_BlueprintVisible"},
	{PropertyFlag::ExportObject, "CPF_ExportObject"},
	{PropertyFlag::BlueprintReadOnly, "CPF_BlueprintReadOnly"},
	{PropertyFlag::Net, "CPF_Net"},
	{PropertyFlag::DisableEditOnTemplate, "CPF_DisableEditOnTemplate"},
	{PropertyFlag::Transient, "CPF_Transient"},
	{PropertyFlag::Config, "CPF_Config"},
	{PropertyFlag::DisableEditOnInstance, "CPF_DisableEditOnInstance"},
	{PropertyFlag::EditConst, "CPF_EditConst"},
	{PropertyFlag::GlobalConfig, "CPF_GlobalConfig"},
	{PropertyFlag::InstancedReference, "CPF_InstancedReference"},
	{PropertyFlag::SaveGame, "CPF_SaveGame"},
	{PropertyFlag::NativeAccessSpecifierPublic, "CPF_NativeAccessSpecifierPublic"},
	{PropertyFlag::NativeAccessSpecifierProtected, "CPF_NativeAccessSpecifierProtected"},
	{PropertyFlag::NativeAccessSpecifierPrivate, "CPF_NativeAccessSpecifierPrivate"},
};

template <typename Value, typename Table>
std::string orNames(Value flags, const Table& table)
{
	std::string names;
	for (const auto& [value, name] : table)
	{
		if ((flags & value) != 0)
		{
			names += names.empty() ? "" : " | ";
			names += name;
		}
	}
	// No known bit set gives "0", so the cast around it still has an operand.
	return names.empty() ? "0" : names;
}

} // namespace

std::string classFlagsExpression(std::uint32_t flags)
{
	// For 0x81 this yields "(EClassFlags)(CLASS_Abstract | CLASS_Native)".
	return "(EClassFlags)(" + orNames(flags, classFlagNames) + ")";
}

std::string propertyFlagsExpression(std::uint64_t flags)
{
	return "(EPropertyFlags)(" + orNames(flags, propertyFlagNames) + ")";
}

std::string hex32(std::uint32_t value)
{
	// The text needs 11 bytes: "0x", eight zero-padded digits and the terminator.
	char buffer[16];
	std::snprintf(buffer, sizeof buffer, "0x%08X", static_cast<unsigned>(value));
	return buffer;
}

} // namespace reflect
