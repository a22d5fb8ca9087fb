// The generator's run over one module: its options, and the run that reads the
// headers and the dependency manifests and writes the generated code.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace reflect
{

struct Options
{
	std::string module;
	std::string package;
	std::string outDir;
	std::string manifestOut; // defaults to <outDir>/<module>.reflect
	std::vector<std::string> dependencies;
	std::vector<std::string> headers;
};

// One whole generator run: reads everything, checks everything, and only then
// writes. Returns the process exit code; problems go to errors.
int runGenerator(const Options& options, std::ostream& errors);

} // namespace reflect
