/*
 * Runs the generator over one module in stages, each of which must succeed before the next begins.
 * Options are checked first, then dependency manifests and headers are read and parsed, then the
 * whole module is resolved, and only after that are all output texts built in memory and written.
 * Input problems are gathered in one list so that a run can report several at once, while an
 * unreadable file ends the run immediately. Any failure gives exit code 1.
 */
#include "Generator.h"

#include "CodeGen.h"
#include "Diagnostics.h"
#include "FileOutput.h"
#include "Manifest.h"
#include "Parser.h"
#include "Resolve.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <utility>

namespace reflect
{

namespace fs = std::filesystem;

namespace
{

std::optional<std::string> readFile(const std::string& path)
{
	// Binary mode keeps line endings as they are on disk, so no platform translates them before
	// the lexer sees them.
	std::ifstream in(path, std::ios::binary);
	if (!in)
	{
		return std::nullopt;
	}
	std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
	if (in.bad())
	{
		return std::nullopt;
	}
	return text;
}

bool isIdentifier(const std::string& text)
{
	// "Veskarin2" passes, while "2Veskarin" and the empty string fail. The cast to unsigned char
	// matters because the cctype functions are undefined for negative char values.
	return !text.empty() && !std::isdigit(static_cast<unsigned char>(text[0])) &&
		std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// "/Script/Veskarin": it is pasted into identifiers and string literals.
bool isPackageName(const std::string& text)
{
	// The length test rejects a bare "/". Quotes, backslashes and spaces fail the character test,
	// which keeps the name valid inside a string literal.
	return text.size() > 1 && text[0] == '/' && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '/'; });
}

// Problems with the command line itself, before any input is read.
std::optional<std::string> checkOptions(const Options& options)
{
	if (!isIdentifier(options.module))
	{
		return "module name '" + options.module + "' must be an identifier";
	}
	if (!isPackageName(options.package))
	{
		return "package name '" + options.package + "' must look like /Script/Name";
	}
	if (options.outDir.empty())
	{
		return std::string("--out is required");
	}
	if (options.headers.empty())
	{
		return std::string("no headers given");
	}
	std::map<std::string, std::string> byBaseName;
	for (const std::string& header : options.headers)
	{
		// Output names use only the stem, so "a/Foo.h" and "b/Foo.h" would both produce
		// Foo.generated.h. Listing one header twice is caught the same way.
		const std::string base = fs::path(header).stem().string();
		// On a duplicate, emplace keeps the existing entry, so found->second is the header listed
		// earlier.
		const auto [found, added] = byBaseName.emplace(base, header);
		if (!added)
		{
			return "headers '" + found->second + "' and '" + header + "' would both generate " + base + ".generated.h";
		}
	}
	return std::nullopt;
}

void report(std::ostream& errors, const std::vector<Diagnostic>& problems)
{
	for (const Diagnostic& problem : problems)
	{
		errors << formatDiagnostic(problem) << '\n';
	}
}

} // namespace

int runGenerator(const Options& options, std::ostream& errors)
{
	if (const auto problem = checkOptions(options))
	{
		errors << "reflect: error: " << *problem << '\n';
		return 1;
	}

	std::vector<Diagnostic> problems;
	std::vector<ClassRecord> dependencies;
	for (const std::string& path : options.dependencies)
	{
		const auto text = readFile(path);
		if (!text)
		{
			errors << "reflect: error: cannot read manifest '" << path << "'\n";
			return 1;
		}
		// Malformed manifests add to problems instead of ending the run, so header errors can be
		// reported along with them.
		std::vector<ClassRecord> records = readManifest(path, *text, problems);
		dependencies.insert(dependencies.end(), records.begin(), records.end());
	}

	std::vector<HeaderDecl> headers;
	std::vector<std::string> absolutePaths;
	for (const std::string& path : options.headers)
	{
		const auto text = readFile(path);
		if (!text)
		{
			errors << "reflect: error: cannot read header '" << path << "'\n";
			return 1;
		}
		// The generic form uses forward slashes, so a Windows path brings no backslashes into the
		// #include line.
		const std::string absolute = fs::absolute(path).lexically_normal().generic_string();
		// A quote or newline would end the quoted #include name early.
		if (absolute.find_first_of("\"\n") != std::string::npos)
		{
			errors << "reflect: error: header path '" << path << "' cannot be #included\n";
			return 1;
		}
		try
		{
			// The path is stored only after parseHeader returns. If it throws, neither vector
			// grows, so headers[i] and absolutePaths[i] always belong together.
			headers.push_back(parseHeader(path, *text));
			absolutePaths.push_back(absolute);
		}
		catch (const InputError& error)
		{
			// Parsing stops at a header's first error, but the loop goes on, so each bad header
			// contributes one diagnostic.
			problems.push_back(error.diagnostic());
		}
	}
	if (!problems.empty())
	{
		report(errors, problems);
		return 1;
	}
	// Must come before generation, because resolving fills in class record flags and adds
	// instancing to property flags.
	problems = resolveModule(headers, dependencies);
	if (!problems.empty())
	{
		report(errors, problems);
		return 1;
	}

	// Everything is checked; only now touch the output directory.
	const ModuleNames names{options.module, options.package};
	const fs::path outDir(options.outDir);
	std::vector<std::pair<fs::path, std::string>> outputs;
	for (std::size_t i = 0; i < headers.size(); ++i)
	{
		outputs.emplace_back(outDir / (headers[i].baseName + ".generated.h"), generatedHeader(names, headers[i]));
		outputs.emplace_back(outDir / (headers[i].baseName + ".gen.cpp"), generatedSource(names, headers[i], absolutePaths[i]));
	}
	outputs.emplace_back(outDir / (options.module + ".init.gen.cpp"), moduleInitSource(names, headers));
	// Without --manifest-out, module Veskarin gets <outDir>/Veskarin.reflect.
	const fs::path manifest = options.manifestOut.empty() ? outDir / (options.module + ".reflect") : fs::path(options.manifestOut);
	outputs.emplace_back(manifest, writeManifest(options.module, options.package, headers));

	try
	{
		for (const auto& [path, content] : outputs)
		{
			// A bare file name such as "Veskarin.reflect" has no parent, and there is no directory
			// to create for it.
			if (path.has_parent_path())
			{
				fs::create_directories(path.parent_path());
			}
			writeIfChanged(path, content);
		}
	}
	catch (const std::exception& error)
	{
		// The first failure stops the loop; files already written before it stay in place.
		errors << "reflect: error: " << error.what() << '\n';
		return 1;
	}
	return 0;
}

} // namespace reflect
