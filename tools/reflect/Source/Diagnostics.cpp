/*
 * Formats a diagnostic and uses that text as the exception's message.
 */
#include "Diagnostics.h"

namespace reflect
{

std::string formatDiagnostic(const Diagnostic& diagnostic)
{
	return diagnostic.file + ":" + std::to_string(diagnostic.line) + ": error: " + diagnostic.message;
}

// The base is initialised first, so the text is formatted before diagnostic is moved from.
InputError::InputError(Diagnostic diagnostic) : std::runtime_error(formatDiagnostic(diagnostic)), diagnosticValue(std::move(diagnostic))
{
}

} // namespace reflect
