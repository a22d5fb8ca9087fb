/*
 * Turns the specifiers of a class or property macro into flag bits by looking them up in two
 * constant tables. Both interpret functions go through findRule, which ignores case, checks
 * whether a value is allowed or needed, and throws InputError for the first specifier that fails.
 * The flags of the matched rules are then combined with OR, so order does not affect them. Class
 * specifiers can also yield a config name, while property specifiers are checked for mutually
 * exclusive choices.
 */
#include "Specifiers.h"

#include "Diagnostics.h"
#include "Flags.h"

#include <algorithm>
#include <cctype>

namespace reflect
{

namespace
{

enum class ValueRule
{
	None,     // a bare word
	Required, // name=value
};

// A row with flags 0 makes a specifier accepted, with its value rule still enforced, but adds
// nothing to the result.
struct ClassRule
{
	const char* name; // lower case
	ValueRule value;
	std::uint32_t flags;
};

// Names here must stay lower case, because findRule lowers only the specifier's spelling before
// comparing; a row with a capital letter would never match.
constexpr ClassRule classRules[] = {
	{"config", ValueRule::Required, ClassFlag::Config},
	{"transient", ValueRule::None, ClassFlag::Transient},
	{"notplaceable", ValueRule::None, ClassFlag::NotPlaceable},
	{"minimalapi", ValueRule::None, ClassFlag::MinimalAPI},
	{"abstract", ValueRule::None, ClassFlag::Abstract},
	{"defaulttoinstanced", ValueRule::None, ClassFlag::DefaultToInstanced},
	{"blueprintable", ValueRule::None, 0},
	{"notblueprintable", ValueRule::None, 0},
	{"blueprinttype", ValueRule::None, 0},
	{"classgroup", ValueRule::Required, 0},
	{"meta", ValueRule::Required, 0},
};

// Which of the mutually exclusive groups a property specifier belongs to.
enum class Group
{
	None,
	Editing,   // one of Visible*/Edit*
	Blueprint, // BlueprintReadOnly / BlueprintReadWrite
};

struct PropertyRule
{
	const char* name; // lower case
	ValueRule value;
	std::uint64_t flags;
	Group group;
};

using namespace PropertyFlag;

// The flag names are PropertyFlag's 64-bit ones, not ClassFlag's. Note that config takes no value
// here, whereas the class table requires one.
constexpr PropertyRule propertyRules[] = {
	{"visibleanywhere", ValueRule::None, Edit | EditConst, Group::Editing},
	{"visibledefaultsonly", ValueRule::None, Edit | EditConst | DisableEditOnInstance, Group::Editing},
	{"visibleinstanceonly", ValueRule::None, Edit | EditConst | DisableEditOnTemplate, Group::Editing},
	{"editanywhere", ValueRule::None, Edit, Group::Editing},
	{"editdefaultsonly", ValueRule::None, Edit | DisableEditOnInstance, Group::Editing},
	{"editinstanceonly", ValueRule::None, Edit | DisableEditOnTemplate, Group::Editing},
	{"blueprintreadonly", ValueRule::None, BlueprintVisible | BlueprintReadOnly, Group::Blueprint},
	{"blueprintreadwrite", ValueRule::None, BlueprintVisible, Group::Blueprint},
	{"transient", ValueRule::None, Transient, Group::None},
	{"config", ValueRule::None, Config, Group::None},
	{"globalconfig", ValueRule::None, GlobalConfig | Config, Group::None},
	{"savegame", ValueRule::None, SaveGame, Group::None},
	{"replicated", ValueRule::None, Net, Group::None},
	{"category", ValueRule::Required, 0, Group::None},
	{"meta", ValueRule::Required, 0, Group::None},
};

std::string lower(const std::string& text)
{
	std::string result = text;
	// The lambda takes unsigned char because std::tolower is undefined for negative values other
	// than EOF, which a plain char can hold for non-ASCII bytes.
	std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
	return result;
}

// Works for both tables, with N deduced from the array. It returns a reference into the table and
// never a "not found" result, so callers can use the rule unchecked. The macro name only serves
// the error messages.
template <typename Rule, std::size_t N>
const Rule& findRule(const Rule (&rules)[N], const Specifier& specifier, const char* macro, const std::string& file)
{
	const std::string key = lower(specifier.name);
	for (const Rule& rule : rules)
	{
		if (key == rule.name)
		{
			if (rule.value == ValueRule::None && specifier.hasValue)
			{
				throw InputError(Diagnostic{file, specifier.line, std::string(macro) + " specifier '" + specifier.name + "' does not take a value"});
			}
			if (rule.value == ValueRule::Required && !specifier.hasValue)
			{
				throw InputError(Diagnostic{file, specifier.line, std::string(macro) + " specifier '" + specifier.name + "' needs a value"});
			}
			return rule;
		}
	}
	throw InputError(Diagnostic{file, specifier.line, std::string("unknown ") + macro + " specifier '" + specifier.name + "'"});
}

// Accepts letters, digits and underscores in any position, so "Game_2" passes, while an empty text
// or one with a quote, backslash or space fails.
bool isPlainName(const std::string& text)
{
	return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

} // namespace

ClassSpecifiers interpretClassSpecifiers(const std::vector<Specifier>& specifiers, const std::string& file)
{
	ClassSpecifiers result;
	for (const Specifier& specifier : specifiers)
	{
		const ClassRule& rule = findRule(classRules, specifier, "UCLASS", file);
		result.flags |= rule.flags;
		// Picks out the config row by its flag, since the other rows that require a value have
		// flags 0 and their values are dropped here. If config is given twice, the later name
		// wins.
		if (rule.value == ValueRule::Required && rule.flags == ClassFlag::Config)
		{
			// The name ends up inside a string literal of generated code.
			if (!isPlainName(specifier.value))
			{
				throw InputError(Diagnostic{file, specifier.line, "config name '" + specifier.value + "' must be a plain name"});
			}
			result.configName = specifier.value;
		}
	}
	return result;
}

std::uint64_t interpretPropertySpecifiers(const std::vector<Specifier>& specifiers, const std::string& file)
{
	std::uint64_t flags = 0;
	const Specifier* editing = nullptr;
	const Specifier* blueprint = nullptr;
	for (const Specifier& specifier : specifiers)
	{
		const PropertyRule& rule = findRule(propertyRules, specifier, "UPROPERTY", file);
		// Points at the slot for this rule's group, so one check serves both groups; null means
		// the specifier excludes nothing.
		const Specifier** earlier = rule.group == Group::Editing ? &editing : rule.group == Group::Blueprint ? &blueprint : nullptr;
		if (earlier != nullptr)
		{
			// Repeating the same specifier is allowed, whatever its case: EditAnywhere with
			// editanywhere passes, but EditAnywhere with VisibleAnywhere throws. One from each
			// group, such as EditAnywhere with BlueprintReadOnly, also passes.
			if (*earlier != nullptr && lower((*earlier)->name) != lower(specifier.name))
			{
				throw InputError(Diagnostic{file, specifier.line, "'" + (*earlier)->name + "' and '" + specifier.name + "' cannot be combined"});
			}
			*earlier = &specifier;
		}
		flags |= rule.flags;
	}
	return flags;
}

std::uint64_t accessFlag(Access access)
{
	switch (access)
	{
	case Access::Public:
		return NativeAccessSpecifierPublic;
	case Access::Protected:
		return NativeAccessSpecifierProtected;
	case Access::Private:
		// Leaves the switch for the final return, which also gives any value outside the
		// enumerators the private flag.
		break;
	}
	return NativeAccessSpecifierPrivate;
}

} // namespace reflect
