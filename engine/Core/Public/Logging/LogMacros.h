// Writing to the engine log: ENGINE_LOG and the log categories' macros. A Fatal message goes to the
// fatal-error path, which writes it and stops the process.
#pragma once

#include "Containers/EngineString.h"
#include "CoreTypes.h"
#include "Logging/LogCategory.h"
#include "Logging/LogVerbosity.h"

#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity) extern FLogCategoryBase CategoryName
#define DEFINE_LOG_CATEGORY(CategoryName) \
	FLogCategoryBase CategoryName \
	{ \
		TEXT(#CategoryName) \
	}
#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	static FLogCategoryBase CategoryName \
	{ \
		TEXT(#CategoryName) \
	}

struct FMsg
{
	template <typename... ArgTypes>
	static void Logf(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const TCHAR* Format, ArgTypes... Args)
	{
		LogText(Category, Verbosity, FString::Printf(Format, Args...));
	}
	static void LogText(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const FString& Message);
};

// clang-format off
#define ENGINE_LOG(CategoryName, Verbosity, Format, ...) \
	FMsg::Logf(CategoryName, ELogVerbosity::Verbosity, Format __VA_OPT__(, ) __VA_ARGS__)
// clang-format on
