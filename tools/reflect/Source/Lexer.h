// The tokens of a C++ header, as far as reading its reflection macros needs:
// names, numbers, literals, punctuation and whole preprocessor lines.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace reflect
{

enum class TokenKind
{
	Identifier,
	Number,
	String,    // string or character literal; text holds the characters between the quotes
	Punct,     // one character, or "::"
	Directive, // a whole preprocessor line; text is what follows '#', comments removed
	End,
};

struct Token
{
	TokenKind kind = TokenKind::End;
	std::string text;
	int line = 0;
	std::size_t begin = 0; // byte offsets into the source, [begin, end)
	std::size_t end = 0;
};

// Splits a header into tokens, dropping comments and whitespace. The result
// always ends with an End token. Throws InputError on an unterminated comment
// or literal.
std::vector<Token> tokenize(const std::string& source, const std::string& fileName);

} // namespace reflect
