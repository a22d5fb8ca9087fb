/*
 * Checks the classes of one run against each other and against dependency records, collecting
 * problems rather than stopping at the first. resolveModule fills a ClassTable with the
 * dependencies, then with the declared classes, and only then looks up bases and property classes,
 * so a class may refer to one declared later or in another header. The table keeps each class's
 * base and flags, which lets instancing be traced up the hierarchy. Flags are written back into
 * the headers passed in, even when errors are returned.
 */
#include "Resolve.h"

#include "Flags.h"

#include <map>
#include <set>
#include <utility>

namespace reflect
{

namespace
{

struct KnownClass
{
	// Need not be in the table; a missing name ends the walk in isDefaultToInstanced.
	std::string baseName;
	std::uint32_t flags = 0; // what is known of it: manifest flags, or specifier flags for this run
	std::string where;       // "file:line", for duplicate reports
};

class ClassTable
{
public:
	void addDependency(const ClassRecord& record, std::vector<Diagnostic>& errors)
	{
		const auto found = classes.find(record.name);
		if (found == classes.end())
		{
			const std::string where = record.file + ":" + std::to_string(record.line);
			if (const std::string clash = claimReflectedName(record.name, where); !clash.empty())
			{
				errors.push_back(Diagnostic{record.file, record.line, clash});
			}
			// Recorded even after a name clash, so later lookups of this class do not add an
			// unknown-class error on top.
			classes[record.name] = KnownClass{record.baseName, record.flags, where};
		}
		else if (found->second.baseName != record.baseName || found->second.flags != record.flags)
		{
			// The same record reached through two dependency paths is fine; a different one is not.
			errors.push_back(Diagnostic{record.file, record.line, "class '" + record.name + "' is already listed differently at " + found->second.where});
		}
	}

	void addDeclared(const HeaderDecl& header, const ClassDecl& decl, std::vector<Diagnostic>& errors)
	{
		// Unlike a dependency record, a declared class may not repeat a known name, even with the
		// same base and flags. The first entry stays and keeps answering lookups.
		const auto found = classes.find(decl.name);
		if (found != classes.end())
		{
			errors.push_back(Diagnostic{header.path, decl.nameLine, "class '" + decl.name + "' is already declared at " + found->second.where});
			return;
		}
		const std::string where = header.path + ":" + std::to_string(decl.nameLine);
		if (const std::string clash = claimReflectedName(decl.name, where); !clash.empty())
		{
			errors.push_back(Diagnostic{header.path, decl.nameLine, clash});
		}
		classes[decl.name] = KnownClass{decl.baseName, decl.specifierFlags, where};
	}

	bool contains(const std::string& name) const { return classes.count(name) != 0; }

	// The engine makes DefaultToInstanced hereditary, so look up the whole chain.
	bool isDefaultToInstanced(const std::string& name) const
	{
		// A name seen before ends the walk, so a cycle such as AFoo : ABar, ABar : AFoo stops
		// after two classes instead of looping forever.
		std::set<std::string> seen;
		for (auto found = classes.find(name); found != classes.end() && seen.insert(found->first).second; found = classes.find(found->second.baseName))
		{
			if ((found->second.flags & ClassFlag::DefaultToInstanced) != 0)
			{
				return true;
			}
		}
		return false;
	}

private:
	// The engine names a class without its A/U prefix, so AFoo and UFoo would collide.
	// Returns the problem, if any.
	std::string claimReflectedName(const std::string& name, const std::string& where)
	{
		// Needs a non-empty name, as substr(1) throws std::out_of_range otherwise. With AFoo
		// registered, emplacing UFoo finds the key "Foo" taken, leaves AFoo's entry in place and
		// leads to the clash message.
		const auto [found, added] = reflectedNames.emplace(name.substr(1), std::make_pair(name, where));
		if (added)
		{
			return "";
		}
		return "class '" + name + "' has the same reflected name '" + found->first + "' as '" + found->second.first + "' at " + found->second.second;
	}

	std::map<std::string, KnownClass> classes;
	std::map<std::string, std::pair<std::string, std::string>> reflectedNames; // name without prefix -> declared name, where
};

} // namespace

std::vector<Diagnostic> resolveModule(std::vector<HeaderDecl>& headers, const std::vector<ClassRecord>& dependencies)
{
	std::vector<Diagnostic> errors;
	ClassTable table;
	for (const ClassRecord& record : dependencies)
	{
		table.addDependency(record, errors);
	}
	for (const HeaderDecl& header : headers)
	{
		for (const ClassDecl& decl : header.classes)
		{
			table.addDeclared(header, decl, errors);
		}
	}

	for (HeaderDecl& header : headers)
	{
		for (ClassDecl& decl : header.classes)
		{
			if (!table.contains(decl.baseName))
			{
				errors.push_back(Diagnostic{header.path, decl.baseLine, "unknown base class '" + decl.baseName + "'"});
			}
			bool hasInstancedReference = false;
			for (PropertyDecl& property : decl.properties)
			{
				if (property.kind != PropertyKind::Object)
				{
					continue;
				}
				if (!table.contains(property.objectClass))
				{
					errors.push_back(
						Diagnostic{header.path, property.line, "cannot reflect property '" + property.name + "' of type '" + property.typeText + "'"});
				}
				else if (table.isDefaultToInstanced(property.objectClass))
				{
					property.flags |= PropertyFlag::ExportObject | PropertyFlag::InstancedReference;
					hasInstancedReference = true;
				}
			}
			// Overwrites any earlier value, so the property loop must have finished to settle
			// hasInstancedReference.
			decl.recordFlags =
				ClassFlag::Native | ClassFlag::MatchedSerializers | decl.specifierFlags | (hasInstancedReference ? ClassFlag::HasInstancedReference : 0u);
		}
	}
	return errors;
}

} // namespace reflect
