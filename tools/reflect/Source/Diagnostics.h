// Problems found in the generator's inputs, each with its file and line, and
// the one form in which they are reported.
#pragma once

#include <stdexcept>
#include <string>

namespace reflect
{

// One problem found in an input, reported as "<file>:<line>: error: <message>".
struct Diagnostic
{
	std::string file;
	int line = 0;
	std::string message;
};

std::string formatDiagnostic(const Diagnostic& diagnostic);

// Thrown when an input cannot be read any further; carries the first problem.
class InputError : public std::runtime_error
{
public:
	explicit InputError(Diagnostic diagnostic);

	const Diagnostic& diagnostic() const { return diagnosticValue; }

private:
	Diagnostic diagnosticValue;
};

} // namespace reflect
