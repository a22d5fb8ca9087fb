// reflect: writes the reflection code of one module from its UCLASS headers.
#include "Generator.h"

#include <iostream>
#include <string>
#include <string_view>

namespace
{

constexpr const char* usage = "usage: reflect --module <Name> --package </Script/Name> --out <dir>\n"
							  "               [--manifest-out <file>] [--dep <manifest>]... <header.h>...\n";

} // namespace

// A repeated single-value option overwrites the earlier value, whereas --dep and header paths
// accumulate in the order given.
int main(int argc, char** argv)
{
	reflect::Options options;
	for (int i = 1; i < argc; ++i)
	{
		const std::string_view arg = argv[i];
		// Wins over anything after it, and returns before the options gathered so far are checked.
		if (arg == "--help" || arg == "-h")
		{
			std::cout << usage;
			return 0;
		}
		// A lone "-" is too short to be an option and is taken as a header path.
		if (arg.size() > 1 && arg[0] == '-')
		{
			// Points at the field to fill. Null means either --dep, which appends instead, or an
			// unknown option.
			std::string* value = arg == "--module" ? &options.module
				: arg == "--package"               ? &options.package
				: arg == "--out"                   ? &options.outDir
				: arg == "--manifest-out"          ? &options.manifestOut
												   : nullptr;
			const bool isDependency = arg == "--dep";
			if (value == nullptr && !isDependency)
			{
				std::cerr << "reflect: error: unknown option '" << arg << "'\n" << usage;
				return 1;
			}
			// Checked before ++i, so argv is not read past its last argument.
			if (i + 1 >= argc)
			{
				std::cerr << "reflect: error: " << arg << " needs a value\n" << usage;
				return 1;
			}
			if (isDependency)
			{
				options.dependencies.emplace_back(argv[++i]);
			}
			else
			{
				*value = argv[++i];
			}
			continue;
		}
		options.headers.emplace_back(arg);
	}
	return reflect::runGenerator(options, std::cerr);
}
