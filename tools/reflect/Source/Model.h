// What the generator knows of a module: the classes and properties a header
// declares with their specifiers, and the records of the classes it builds on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace reflect
{

enum class Access
{
	Public,
	Protected,
	Private,
};

// One name or name=value inside UCLASS(...) / UPROPERTY(...).
struct Specifier
{
	std::string name;
	std::string value;
	bool hasValue = false;
	int line = 0;
};

enum class PropertyKind
{
	Float,
	Object,
};

struct PropertyDecl
{
	std::string name;
	std::string typeText; // as written, for messages
	PropertyKind kind = PropertyKind::Float;
	std::string objectClass; // referenced class of an object property
	int line = 0;
	std::uint64_t flags = 0; // specifier and access flags; instancing is added when resolving
};

struct ClassDecl
{
	std::string name;
	std::string baseName;
	int line = 0; // of UCLASS
	int nameLine = 0;
	int baseLine = 0;
	int generatedBodyLine = 0;
	std::uint32_t specifierFlags = 0;
	std::optional<std::string> configName;
	std::vector<PropertyDecl> properties;
	std::string text;              // from UCLASS to the closing "};"
	std::uint32_t recordFlags = 0; // filled in when resolving
};

struct HeaderDecl
{
	std::string path;     // as given on the command line
	std::string fileName; // "Foo.h"
	std::string baseName; // "Foo"
	std::string text;
	std::vector<ClassDecl> classes;
};

// A reflected class as listed in a module manifest.
struct ClassRecord
{
	std::string name;
	std::string baseName; // empty for a root class
	std::uint32_t flags = 0;
	std::string package;
	std::string file; // where it was listed, for messages
	int line = 0;
};

} // namespace reflect
