/*
 * Reads one header's tokens by recursive descent and builds its class and property declarations.
 * At file scope it looks only for braces, #include lines and reflection macros; a UCLASS hands
 * control to the class parser, which hands each UPROPERTY to the property parser. All of them
 * share one cursor over the token list, and each consumes its construct completely, so the caller
 * resumes right behind it. Any error throws InputError and ends the parse. Types are judged only
 * by their spelling here, since referenced classes may be declared in other headers.
 */
#include "Parser.h"

#include "Diagnostics.h"
#include "Lexer.h"
#include "Specifiers.h"

#include <filesystem>
#include <set>

namespace reflect
{

namespace
{

// Reflection macros that this generator does not support anywhere.
const std::set<std::string> unsupportedMacros = {"USTRUCT", "UENUM", "UINTERFACE", "UDELEGATE"};

// Two adjacent words need a space between them to stay separate, as in "class UFoo"; punctuation
// does not.
bool isWord(const Token& token)
{
	return token.kind == TokenKind::Identifier || token.kind == TokenKind::Number;
}

// "class UFoo*", "TArray<int32>", "TMap<FName, float>": tokens spaced the way people write them.
std::string joinType(const std::vector<const Token*>& tokens)
{
	std::string text;
	for (std::size_t i = 0; i < tokens.size(); ++i)
	{
		// For TMap<FName, float> the only space comes after the comma. The author's own spacing is
		// ignored, so "UFoo *" is reported as "UFoo*".
		if (i > 0 && ((isWord(*tokens[i - 1]) && isWord(*tokens[i])) || tokens[i - 1]->text == ","))
		{
			text += ' ';
		}
		// The lexer strips quotes from literals, so they are put back for display.
		text += tokens[i]->kind == TokenKind::String ? "\"" + tokens[i]->text + "\"" : tokens[i]->text;
	}
	return text;
}

class HeaderParser
{
public:
	// Tokenizing comes first and may itself throw. The list does not change afterwards, which is
	// what lets the parser hold references and pointers to tokens.
	HeaderParser(const std::string& path, const std::string& text) : tokens(tokenize(text, path))
	{
		header.path = path;
		header.text = text;
		const std::filesystem::path file(path);
		header.fileName = file.filename().string();
		header.baseName = file.stem().string();
		generatedInclude = header.baseName + ".generated.h";
	}

	HeaderDecl parse()
	{
		// Counts open braces outside reflected classes, whose own braces are consumed by
		// parseClass. A namespace body therefore counts as nested, and a UCLASS inside it is
		// rejected.
		int depth = 0;
		while (peek().kind != TokenKind::End)
		{
			const Token& token = next();
			if (token.kind == TokenKind::Directive)
			{
				directive(token);
			}
			else if (isPunct(token, "{"))
			{
				++depth;
			}
			else if (isPunct(token, "}"))
			{
				// Clamped so that a stray '}' cannot push the depth below zero and make a later
				// UCLASS look nested.
				depth = depth > 0 ? depth - 1 : 0;
			}
			else if (isIdentifier(token, "UCLASS"))
			{
				if (depth != 0)
				{
					fail(token.line, "UCLASS must be declared at file scope");
				}
				if (generatedIncludeLine == 0)
				{
					fail(token.line, "missing #include \"" + generatedInclude + "\" before the first UCLASS");
				}
				header.classes.push_back(parseClass(token));
			}
			else if (isIdentifier(token, "UPROPERTY") || isIdentifier(token, "UFUNCTION") || isIdentifier(token, "GENERATED_BODY"))
			{
				fail(token.line, token.text + " outside a UCLASS");
			}
			else if (token.kind == TokenKind::Identifier && unsupportedMacros.count(token.text) != 0)
			{
				fail(token.line, token.text + " is not supported; only UCLASS is reflected");
			}
		}
		if (header.classes.empty())
		{
			fail(1, "no UCLASS in header");
		}
		// The header is moved out, so parse() can run only once per object.
		return std::move(header);
	}

private:
	// Reading past the end gives the End token. The lexer guarantees there is one, so back() is
	// valid.
	const Token& peek(std::size_t ahead = 0) const { return cursor + ahead < tokens.size() ? tokens[cursor + ahead] : tokens.back(); }

	const Token& next()
	{
		const Token& token = peek();
		// The cursor stops on End, so repeated calls keep returning it and loops can test for it
		// without bounds checks.
		if (cursor < tokens.size() - 1)
		{
			++cursor;
		}
		return token;
	}

	static bool isPunct(const Token& token, std::string_view text) { return token.kind == TokenKind::Punct && token.text == text; }

	static bool isIdentifier(const Token& token, std::string_view text) { return token.kind == TokenKind::Identifier && token.text == text; }

	[[noreturn]] void fail(int line, const std::string& message) const { throw InputError(Diagnostic{header.path, line, message}); }

	static std::string describe(const Token& token) { return token.kind == TokenKind::End ? "end of file" : "'" + token.text + "'"; }

	// The generated header must be the last include, and come before any UCLASS,
	// because it defines CURRENT_FILE_ID for the header including it.
	void directive(const Token& token)
	{
		std::string_view text = token.text;
		// Other directives are ignored, conditionals included, so the code in every branch of an
		// #if is parsed.
		if (text.substr(0, 7) != "include")
		{
			return;
		}
		// Once the generated include has been seen, another #include is an error, even within a
		// class body.
		if (generatedIncludeLine != 0)
		{
			fail(token.line, "\"" + generatedInclude + "\" must be the last #include of the header");
		}
		const std::size_t open = text.find('"');
		const std::size_t close = open == std::string_view::npos ? open : text.find('"', open + 1);
		// The whole quoted name must match: for Foo.h, "Foo.generated.h" counts but
		// "Sub/Foo.generated.h" does not.
		if (close != std::string_view::npos && text.substr(open + 1, close - open - 1) == generatedInclude)
		{
			if (!header.classes.empty())
			{
				fail(token.line, "#include \"" + generatedInclude + "\" must come before the first UCLASS");
			}
			generatedIncludeLine = token.line;
		}
	}

	void expectPunct(std::string_view text, const std::string& context)
	{
		const Token& token = next();
		if (!isPunct(token, text))
		{
			fail(token.line, context + ": expected '" + std::string(text) + "' but found " + describe(token));
		}
	}

	// Skips a balanced group whose opening token was just consumed.
	void skipGroup(std::string_view open, std::string_view close, int line)
	{
		int depth = 1;
		while (depth > 0)
		{
			const Token& token = next();
			if (token.kind == TokenKind::End)
			{
				fail(line, "unbalanced '" + std::string(open) + "'");
			}
			// Only the given pair is counted. In { a { b } c } the depth goes 1, 2, 1, 0, and the
			// loop ends with the outer brace consumed.
			depth += isPunct(token, open) ? 1 : isPunct(token, close) ? -1 : 0;
		}
	}

	// MACRO(Word, Word = value, meta = (...))
	std::vector<Specifier> parseSpecifiers(const Token& macro)
	{
		const Token& open = next();
		if (!isPunct(open, "("))
		{
			fail(open.line, "expected '(' after " + macro.text);
		}
		std::vector<Specifier> specifiers;
		// An empty list, as in UCLASS(), is valid.
		if (isPunct(peek(), ")"))
		{
			next();
			return specifiers;
		}
		while (true)
		{
			const Token& name = next();
			if (name.kind != TokenKind::Identifier)
			{
				// End carries the last line of the file, so an unterminated list is reported at
				// its macro instead.
				fail(name.kind == TokenKind::End ? macro.line : name.line,
					name.kind == TokenKind::End ? "unterminated " + macro.text + "(...)"
												: "expected a specifier name in " + macro.text + "(...) but found " + describe(name));
			}
			Specifier specifier{name.text, "", false, name.line};
			if (isPunct(peek(), "="))
			{
				next();
				specifier.hasValue = true;
				specifier.value = specifierValue(macro);
				// An empty string literal ends up here too, because its quotes are removed.
				if (specifier.value.empty())
				{
					fail(name.line, macro.text + " specifier '" + name.text + "' needs a value");
				}
			}
			specifiers.push_back(std::move(specifier));
			const Token& separator = next();
			if (isPunct(separator, ")"))
			{
				break;
			}
			if (!isPunct(separator, ","))
			{
				fail(separator.kind == TokenKind::End ? macro.line : separator.line,
					separator.kind == TokenKind::End ? "unterminated " + macro.text + "(...)"
													 : "expected ',' or ')' in " + macro.text + "(...) but found " + describe(separator));
			}
			// Permits a trailing comma, as in (Config, ).
			if (isPunct(peek(), ")"))
			{
				next();
				break;
			}
		}
		return specifiers;
	}

	// The text of a value up to the next ',' or ')' at this level; a
	// parenthesised group is kept whole; string literals lose their quotes.
	std::string specifierValue(const Token& macro)
	{
		std::string value;
		int depth = 0;
		while (true)
		{
			const Token& token = peek();
			if (token.kind == TokenKind::End)
			{
				fail(macro.line, "unterminated " + macro.text + "(...)");
			}
			// The separator is only peeked at, because parseSpecifiers has to consume it to decide
			// whether the list goes on.
			if (depth == 0 && (isPunct(token, ",") || isPunct(token, ")")))
			{
				return value;
			}
			depth += isPunct(token, "(") ? 1 : isPunct(token, ")") ? -1 : 0;
			// Depth is updated first, so a string inside a group keeps its quotes. Whitespace
			// between tokens is lost: meta = (A = "x", B) gives (A="x",B), while Category = "My
			// Stats" gives My Stats.
			value += token.kind == TokenKind::String && depth == 0 ? token.text : header.text.substr(token.begin, token.end - token.begin);
			next();
		}
	}

	// UCLASS(...) class [API] Name : public Base { ... };
	ClassDecl parseClass(const Token& macro)
	{
		ClassDecl decl;
		decl.line = macro.line;
		const ClassSpecifiers specifiers = interpretClassSpecifiers(parseSpecifiers(macro), header.path);
		decl.specifierFlags = specifiers.flags;
		decl.configName = specifiers.configName;

		const std::string malformed = "malformed class declaration";
		const Token& keyword = next();
		if (!isIdentifier(keyword, "class"))
		{
			fail(keyword.line, malformed + ": expected 'class' after UCLASS(...) but found " + describe(keyword));
		}
		std::vector<const Token*> names;
		// Collects the optional API macro, the class name and a possible "final" without knowing
		// yet which is which; the last one left is the name.
		while (peek().kind == TokenKind::Identifier)
		{
			names.push_back(&next());
		}
		// "final" is dropped only when something precedes it. "class GAME_API UFoo final" leaves
		// two names, the most allowed.
		if (!names.empty() && names.back()->text == "final" && names.size() > 1)
		{
			names.pop_back();
		}
		if (names.empty() || names.size() > 2)
		{
			fail(keyword.line, malformed + ": expected 'class [MODULE_API] Name : public Base'");
		}
		const Token& name = *names.back();
		decl.name = name.text;
		decl.nameLine = name.line;
		if (decl.name.size() < 2 || (decl.name[0] != 'A' && decl.name[0] != 'U'))
		{
			fail(name.line, "class name must start with A or U");
		}

		const Token& colon = next();
		// A class without a base gets its own message, since the general one would only say that
		// ':' was expected.
		if (isPunct(colon, "{"))
		{
			fail(name.line, "class '" + decl.name + "' must have exactly one public base class");
		}
		if (!isPunct(colon, ":"))
		{
			fail(colon.line, malformed + ": expected ':' after '" + decl.name + "' but found " + describe(colon));
		}
		const Token& access = next();
		if (!isIdentifier(access, "public"))
		{
			fail(access.line, "base class of '" + decl.name + "' must be inherited as public");
		}
		const Token& base = next();
		if (base.kind != TokenKind::Identifier)
		{
			fail(base.line, malformed + ": expected a base class name but found " + describe(base));
		}
		decl.baseName = base.text;
		decl.baseLine = base.line;
		const Token& open = next();
		if (isPunct(open, ","))
		{
			fail(open.line, "class '" + decl.name + "' must have exactly one public base class");
		}
		// A qualified or templated base also fails here, because only one identifier was consumed
		// as the base name.
		if (!isPunct(open, "{"))
		{
			fail(open.line, malformed + ": expected '{' after the base class but found " + describe(open));
		}
		parseBody(decl, macro);
		return decl;
	}

	void parseBody(ClassDecl& decl, const Token& macro)
	{
		// Members of a C++ class are private until a label says otherwise.
		Access access = Access::Private;
		while (true)
		{
			const Token& token = next();
			if (token.kind == TokenKind::End)
			{
				fail(decl.nameLine, "class '" + decl.name + "' is missing its closing '};'");
			}
			if (token.kind == TokenKind::Directive)
			{
				directive(token);
			}
			else if (isPunct(token, "{"))
			{
				// Inline function bodies and nested types are skipped whole, so their labels
				// cannot change access and macros inside them are not seen.
				skipGroup("{", "}", token.line);
			}
			else if (isPunct(token, "}"))
			{
				const Token& semicolon = next();
				if (!isPunct(semicolon, ";"))
				{
					fail(token.line, "malformed class declaration: expected ';' after the body of '" + decl.name + "'");
				}
				// Cut from the original source by byte offset, so comments and formatting between
				// UCLASS and the final ';' are preserved.
				decl.text = header.text.substr(macro.begin, semicolon.end - macro.begin);
				break;
			}
			else if (isIdentifier(token, "GENERATED_BODY"))
			{
				if (decl.generatedBodyLine != 0)
				{
					fail(token.line, "GENERATED_BODY() appears twice in '" + decl.name + "'");
				}
				expectPunct("(", "GENERATED_BODY");
				expectPunct(")", "GENERATED_BODY");
				decl.generatedBodyLine = token.line;
				// A property after GENERATED_BODY() counts as private until the next label,
				// whatever label came before the macro.
				access = Access::Private;
			}
			else if ((isIdentifier(token, "public") || isIdentifier(token, "protected") || isIdentifier(token, "private")) && isPunct(peek(), ":"))
			{
				next();
				access = token.text == "public" ? Access::Public : token.text == "protected" ? Access::Protected : Access::Private;
			}
			else if (isIdentifier(token, "UPROPERTY"))
			{
				decl.properties.push_back(parseProperty(token, access));
			}
			else if (isIdentifier(token, "UFUNCTION"))
			{
				fail(token.line, "functions are not reflected");
			}
			else if (isIdentifier(token, "UCLASS") || (token.kind == TokenKind::Identifier && unsupportedMacros.count(token.text) != 0))
			{
				fail(token.line, "nested " + token.text + " is not supported");
			}
		}
		if (decl.generatedBodyLine == 0)
		{
			fail(decl.nameLine, "class '" + decl.name + "' has no GENERATED_BODY()");
		}
	}

	// UPROPERTY(...) Type Name; / Type Name = init; / Type Name{init};
	PropertyDecl parseProperty(const Token& macro, Access access)
	{
		PropertyDecl property;
		// Access is not a specifier; it comes from the label in force at this point and is merged
		// into the same flag word.
		property.flags = interpretPropertySpecifiers(parseSpecifiers(macro), header.path) | accessFlag(access);
		const std::string expected = "expected a member declaration after UPROPERTY(...)";

		std::vector<const Token*> declaration;
		int angles = 0;
		while (true)
		{
			const Token& token = peek();
			// These can only mean that the declaration never finished. Stopping here keeps the
			// search from running into the next member or past the class.
			if (token.kind == TokenKind::End || token.kind == TokenKind::Directive || isPunct(token, "}"))
			{
				fail(macro.line, expected);
			}
			// The listed tokens end the type and name only outside angle brackets, so the comma in
			// TMap<FName, float> does not. The terminator stays unread until the name has been
			// split off.
			if (angles == 0 && token.kind == TokenKind::Punct &&
				(token.text == ";" || token.text == "=" || token.text == "{" || token.text == "[" || token.text == ":" || token.text == "(" ||
					token.text == ","))
			{
				break;
			}
			// The lexer emits single characters, so the ">>" of a nested template closes two
			// levels one by one.
			angles += isPunct(token, "<") ? 1 : isPunct(token, ">") ? -1 : 0;
			declaration.push_back(&next());
		}
		// Needs at least one type token and a name. This also guarantees that the type is not
		// empty once the name is popped, which the code below and classifyType depend on.
		if (declaration.size() < 2 || declaration.back()->kind != TokenKind::Identifier)
		{
			fail(declaration.empty() ? macro.line : declaration.front()->line, expected);
		}
		const Token& name = *declaration.back();
		declaration.pop_back();
		property.name = name.text;
		// Uses the line where the type starts, which can differ from the macro's line.
		property.line = declaration.front()->line;
		property.typeText = joinType(declaration);

		const Token& terminator = next();
		if (terminator.text == "(")
		{
			fail(name.line, "UPROPERTY must be followed by a member variable, not a function");
		}
		if (terminator.text == ",")
		{
			fail(terminator.line, "declare one property per UPROPERTY");
		}
		if (terminator.text == "[" || terminator.text == ":")
		{
			// Arrays and bit fields are not reflected; name the whole type in the message.
			std::vector<const Token*> rest;
			// Reads up to the ';' only to complete the message: float X[4] is reported as type
			// float[4], and a one-bit uint8 field as uint8 : 1.
			while (peek().kind != TokenKind::End && !isPunct(peek(), ";") && !isPunct(peek(), "}"))
			{
				rest.push_back(&next());
			}
			property.typeText += terminator.text == "[" ? "[" : " : ";
			property.typeText += joinType(rest);
			unreflectable(property);
		}
		if (terminator.text == "=")
		{
			skipInitializer(terminator.line);
		}
		else if (terminator.text == "{")
		{
			skipGroup("{", "}", terminator.line);
			expectPunct(";", "declaration of '" + property.name + "'");
		}

		// Left until the initializer has been consumed, so the cursor is already past the ';' and
		// a syntax error is reported ahead of an unsupported type.
		classifyType(property, declaration);
		return property;
	}

	// After '=': everything up to the ';' that ends the declaration.
	void skipInitializer(int line)
	{
		// The three bracket kinds share one counter, so a ';' inside a lambda body or braced list
		// does not end the initializer.
		int depth = 0;
		while (true)
		{
			const Token& token = next();
			// A '}' with nothing open belongs to the class itself, which means the ';' was left
			// out.
			if (token.kind == TokenKind::End || (depth == 0 && isPunct(token, "}")))
			{
				fail(line, "expected ';' after the initializer");
			}
			if (depth == 0 && isPunct(token, ";"))
			{
				return;
			}
			if (isPunct(token, "(") || isPunct(token, "{") || isPunct(token, "["))
			{
				++depth;
			}
			else if (isPunct(token, ")") || isPunct(token, "}") || isPunct(token, "]"))
			{
				--depth;
			}
		}
	}

	// float, or [class] T* for a reflected T (checked once every class is known).
	void classifyType(PropertyDecl& property, const std::vector<const Token*>& type) const
	{
		if (type.size() == 1 && isIdentifier(*type[0], "float"))
		{
			property.kind = PropertyKind::Float;
			return;
		}
		// Skips an elaborated "class" keyword, so "class UFoo*" and "UFoo*" both yield objectClass
		// UFoo.
		const std::size_t first = isIdentifier(*type[0], "class") ? 1 : 0;
		// The size test comes first and keeps both index reads in range. It also turns away const
		// pointers, double pointers and templates, which have extra tokens.
		if (type.size() == first + 2 && type[first]->kind == TokenKind::Identifier && isPunct(*type[first + 1], "*"))
		{
			property.kind = PropertyKind::Object;
			property.objectClass = type[first]->text;
			return;
		}
		unreflectable(property);
	}

	[[noreturn]] void unreflectable(const PropertyDecl& property) const
	{
		fail(property.line, "cannot reflect property '" + property.name + "' of type '" + property.typeText + "'");
	}

	std::vector<Token> tokens;
	std::size_t cursor = 0;
	HeaderDecl header;
	std::string generatedInclude;
	// Zero until the generated include is found; real lines start at 1, so zero can serve as "not
	// seen".
	int generatedIncludeLine = 0;
};

} // namespace

HeaderDecl parseHeader(const std::string& path, const std::string& text)
{
	return HeaderParser(path, text).parse();
}

} // namespace reflect
