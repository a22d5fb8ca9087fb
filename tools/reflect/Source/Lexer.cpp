/*
 * Scans header text once from front to back and turns it into tokens with line numbers and byte
 * offsets. The main loop drops whitespace and comments and picks a reader by the current
 * character; each reader starts at the shared position and leaves it just past what it consumed.
 * Every path that crosses a newline must also advance the line counter, or later diagnostics point
 * at the wrong line. Unterminated comments and literals throw, so a returned list is complete and
 * closed by an End token.
 */
#include "Lexer.h"

#include "Diagnostics.h"

#include <cctype>

namespace reflect
{

namespace
{

bool isIdentifierStart(char c)
{
	return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool isIdentifierChar(char c)
{
	return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Words that form part of a literal when a quote follows directly. Those ending in R introduce raw
// strings, and readToken relies on that last letter to tell them apart.
bool isStringPrefix(const std::string& word)
{
	return word == "L" || word == "u" || word == "U" || word == "u8" || word == "R" || word == "LR" || word == "uR" || word == "UR" || word == "u8R";
}

// Good for one run: it keeps references to the source and file name, which must outlive it, and
// run() moves the token list out.
class Lexer
{
public:
	Lexer(const std::string& source, const std::string& fileName) : src(source), file(fileName) {}

	std::vector<Token> run()
	{
		// A UTF-8 byte order mark would otherwise become punctuation and clear atLineStart, so a
		// '#' on the first line would not be read as a directive.
		if (src.compare(0, 3, "\xEF\xBB\xBF") == 0)
		{
			pos = 3;
		}
		while (pos < src.size())
		{
			const char c = src[pos];
			if (c == '\n')
			{
				++line;
				++pos;
				atLineStart = true;
			}
			else if (c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f')
			{
				++pos;
			}
			else if (skipSplice())
			{
			}
			else if (c == '/' && peek(1) == '/')
			{
				skipLineComment();
			}
			else if (c == '/' && peek(1) == '*')
			{
				skipBlockComment();
			}
			else if (c == '#' && atLineStart)
			{
				readDirective();
			}
			else
			{
				// Only whitespace, splices and comments may precede a directive's '#'. Comments
				// leave this flag alone, even when they span lines, because C++ treats a comment
				// as a single space.
				atLineStart = false;
				readToken();
			}
		}
		tokens.push_back(Token{TokenKind::End, "", line, src.size(), src.size()});
		return std::move(tokens);
	}

private:
	char peek(std::size_t ahead) const { return pos + ahead < src.size() ? src[pos + ahead] : '\0'; }

	[[noreturn]] void fail(int atLine, const std::string& message) const { throw InputError(Diagnostic{file, atLine, message}); }

	// A backslash ending a physical line joins it to the next one.
	bool skipSplice()
	{
		if (src[pos] != '\\')
		{
			return false;
		}
		// Accepts both LF and CRLF after the backslash. Any other backslash is left for the caller
		// to handle.
		std::size_t after = pos + 1;
		if (after < src.size() && src[after] == '\r')
		{
			++after;
		}
		if (after < src.size() && src[after] == '\n')
		{
			pos = after + 1;
			++line;
			return true;
		}
		return false;
	}

	void skipLineComment()
	{
		while (pos < src.size() && src[pos] != '\n')
		{
			// A splice carries the comment on to the next physical line, so the newline it covers
			// must not end the loop.
			if (!skipSplice())
			{
				++pos;
			}
		}
	}

	void skipBlockComment()
	{
		// Saved because line moves on while scanning, and the error should point at where the
		// comment opens.
		const int startLine = line;
		pos += 2;
		while (pos < src.size())
		{
			if (src[pos] == '*' && peek(1) == '/')
			{
				pos += 2;
				return;
			}
			if (src[pos] == '\n')
			{
				++line;
			}
			++pos;
		}
		fail(startLine, "unterminated comment");
	}

	// Stops on the newline without consuming it, so that run() counts the line and sets
	// atLineStart again.
	void readDirective()
	{
		Token token{TokenKind::Directive, "", line, pos, pos};
		++pos;
		while (pos < src.size() && src[pos] != '\n')
		{
			if (skipSplice())
			{
				// The space keeps the words on either side of the join apart.
				token.text += ' ';
			}
			else if (src[pos] == '/' && peek(1) == '/')
			{
				skipLineComment();
			}
			else if (src[pos] == '/' && peek(1) == '*')
			{
				skipBlockComment();
				token.text += ' ';
			}
			else if (src[pos] == '"')
			{
				// Quoted include names may contain "//".
				const std::size_t close = src.find_first_of("\"\n", pos + 1);
				// Includes the closing quote when there is one. Otherwise the text stops before
				// the newline or at the end of the source.
				const std::size_t stop = close == std::string::npos ? src.size() : close + (src[close] == '"');
				token.text.append(src, pos, stop - pos);
				pos = stop;
			}
			else
			{
				token.text += src[pos++];
			}
		}
		const std::size_t first = token.text.find_first_not_of(" \t\r");
		const std::size_t last = token.text.find_last_not_of(" \t\r");
		token.text = first == std::string::npos ? "" : token.text.substr(first, last - first + 1);
		token.end = pos;
		tokens.push_back(std::move(token));
	}

	void readToken()
	{
		const std::size_t begin = pos;
		const char c = src[pos];
		if (isIdentifierStart(c))
		{
			while (pos < src.size() && isIdentifierChar(src[pos]))
			{
				++pos;
			}
			std::string word = src.substr(begin, pos - begin);
			// Raw character literals do not exist, so in R'x' the R stays an ordinary identifier.
			if (isStringPrefix(word) && pos < src.size() && (src[pos] == '"' || (src[pos] == '\'' && word.back() != 'R')))
			{
				if (word.back() == 'R')
				{
					readRawString(begin);
				}
				else
				{
					readQuoted(begin, src[pos]);
				}
				return;
			}
			push(TokenKind::Identifier, std::move(word), begin);
		}
		else if (std::isdigit(static_cast<unsigned char>(c)) || (c == '.' && std::isdigit(static_cast<unsigned char>(peek(1)))))
		{
			readNumber(begin);
		}
		else if (c == '"' || c == '\'')
		{
			readQuoted(begin, c);
		}
		else if (c == ':' && peek(1) == ':')
		{
			// Keeping "::" whole lets the parser take a lone ':' as a base clause, access label or
			// bit field.
			pos += 2;
			push(TokenKind::Punct, "::", begin);
		}
		else
		{
			++pos;
			push(TokenKind::Punct, std::string(1, c), begin);
		}
	}

	// Follows the loose shape of C++ preprocessing numbers, so suffixes and hex digits need no
	// separate cases: 0x1F, 1'000, 1.5f and 1e-3 each become one token.
	void readNumber(std::size_t begin)
	{
		while (pos < src.size())
		{
			const char c = src[pos];
			const char previous = pos > begin ? src[pos - 1] : '\0';
			if (isIdentifierChar(c) || c == '.')
			{
				++pos;
			}
			else if (c == '\'' && isIdentifierChar(peek(1)))
			{
				pos += 2; // digit separator
			}
			else if ((c == '+' || c == '-') && (previous == 'e' || previous == 'E' || previous == 'p' || previous == 'P'))
			{
				++pos;
			}
			else
			{
				break;
			}
		}
		push(TokenKind::Number, src.substr(begin, pos - begin), begin);
	}

	// pos is on the opening quote; begin includes any encoding prefix.
	void readQuoted(std::size_t begin, char quote)
	{
		const int startLine = line;
		const std::size_t contentBegin = ++pos;
		while (true)
		{
			if (pos >= src.size() || src[pos] == '\n')
			{
				fail(startLine, quote == '"' ? "unterminated string literal" : "unterminated character literal");
			}
			if (src[pos] == '\\')
			{
				if (peek(1) == '\n')
				{
					++line;
				}
				// Skips the escaped character too, so \" does not end the literal. A backslash at
				// the very end moves pos past the source, which the bounds test above catches.
				pos += 2;
				continue;
			}
			if (src[pos] == quote)
			{
				break;
			}
			++pos;
		}
		// Escape sequences stay as written; nothing decodes them.
		std::string content = src.substr(contentBegin, pos - contentBegin);
		++pos;
		tokens.push_back(Token{TokenKind::String, std::move(content), startLine, begin, pos});
	}

	// R"delimiter( ... )delimiter"
	void readRawString(std::size_t begin)
	{
		const int startLine = line;
		const std::size_t open = src.find('(', pos + 1);
		// C++ allows at most 16 delimiter characters before the parenthesis.
		if (open == std::string::npos || open - pos - 1 > 16)
		{
			fail(startLine, "malformed raw string literal");
		}
		// For R"x(a)x" the terminator searched for is )x", so quotes and parentheses inside the
		// content do not end it early.
		std::string closing = ")";
		closing.append(src, pos + 1, open - pos - 1);
		closing += '"';
		const std::size_t close = src.find(closing, open + 1);
		if (close == std::string::npos)
		{
			fail(startLine, "unterminated raw string literal");
		}
		// find() jumped over the content, so its newlines are counted here.
		for (std::size_t i = pos; i < close; ++i)
		{
			line += src[i] == '\n';
		}
		pos = close + closing.size();
		tokens.push_back(Token{TokenKind::String, src.substr(open + 1, close - open - 1), startLine, begin, pos});
	}

	// Records the current line, so it suits only tokens that cannot span lines. The literal
	// readers save their starting line instead.
	void push(TokenKind kind, std::string text, std::size_t begin) { tokens.push_back(Token{kind, std::move(text), line, begin, pos}); }

	const std::string& src;
	const std::string& file;
	std::size_t pos = 0;
	int line = 1;
	bool atLineStart = true;
	std::vector<Token> tokens;
};

} // namespace

std::vector<Token> tokenize(const std::string& source, const std::string& fileName)
{
	return Lexer(source, fileName).run();
}

} // namespace reflect
