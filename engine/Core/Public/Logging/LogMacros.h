// The engine log: categories, verbosities, output devices and ENGINE_LOG. A Fatal message goes to the
// fatal-error path, which writes it and stops the process.
#pragma once

#include "CoreTypes.h"
#include "Containers/EngineString.h"

namespace ELogVerbosity
{
enum Type : uint8
{
	NoLogging = 0,
	Fatal,
	Error,
	Warning,
	Display,
	Log,
	Verbose,
	VeryVerbose,
};
// "Error", "Warning", ... for a verbosity.
const TCHAR* ToString(Type Verbosity);
}

struct FLogCategoryBase
{
	const TCHAR* Name;
};

#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity) extern FLogCategoryBase CategoryName
#define DEFINE_LOG_CATEGORY(CategoryName) FLogCategoryBase CategoryName{TEXT(#CategoryName)}
#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity) static FLogCategoryBase CategoryName{TEXT(#CategoryName)}

// Receives log lines.
class FOutputDevice
{
public:
	virtual ~FOutputDevice() = default;
	virtual void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const TCHAR* Category) = 0;
};

// Hands every line to the devices added to it; thread-safe.
class FOutputDeviceRedirector : public FOutputDevice
{
public:
	void AddOutputDevice(FOutputDevice* Device);
	void RemoveOutputDevice(FOutputDevice* Device);
	void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const TCHAR* Category) override;
	// Mutes the console device (the -quiet option); other devices still get every line.
	void SetConsoleEnabled(bool bEnabled);
};

// The engine's log.
FOutputDeviceRedirector* GetGlobalLog();
#define GLog GetGlobalLog()

struct FMsg
{
	template <typename... ArgTypes>
	static void Logf(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const TCHAR* Format, ArgTypes... Args)
	{
		LogText(Category, Verbosity, FString::Printf(Format, Args...));
	}
	static void LogText(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const FString& Message);
};

struct FError
{
	// Writes "Fatal error: <Message>" to the debugger output and the error stream, then stops the process.
	[[noreturn]] static void LowLevelFatal(const FString& Message);
};

#define ENGINE_LOG(CategoryName, Verbosity, Format, ...) \
	FMsg::Logf(CategoryName, ELogVerbosity::Verbosity, Format __VA_OPT__(, ) __VA_ARGS__)

// Stops the process through the fatal-error path when Condition is false.
#define checkf(Condition, Format, ...) \
	do { if (!(Condition)) { FError::LowLevelFatal(FString::Printf(Format __VA_OPT__(, ) __VA_ARGS__)); } } while (0)
#define check(Condition) checkf(Condition, TEXT("Assertion failed: %s"), TEXT(#Condition))
