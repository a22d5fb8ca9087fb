// The engine's record of its own start-up: every start-up call, in the order it came, with the name
// it concerned (a target, a module, a class). Static initialisers write to it before anything else of
// the engine exists, so it is made on first use and lives until the process ends. Start-up runs on
// one thread at a time (static initialisation, then the game thread), so it takes no lock.
#pragma once

#include "Containers/EngineString.h"
#include "CoreTypes.h"

#include <vector>

enum class EStartupEvent : uint8
{
	TargetNameSet,           // the platform layer took a target name
	ModuleRegistered,        // a statically linked module joined the pending registrations
	ClassQueued,             // a class information was queued for the class-registration pass
	ClassConstructionQueued, // a class construction was queued for the default-object pass
	ModuleLoading,           // the module manager calls a module's initialiser
	ModuleLoaded,            // the initialiser made the module object and its start-up ran
	ClassRegistrationPass,   // the object system's class-registration pass began
	DefaultObjectPass,       // the object system's default-object pass began
	DefaultObjectMade,       // a class got its default object
	StartupDialog,           // the start-up dialog showed the errors collected so far
};

struct FStartupEvent
{
	EStartupEvent Kind;
	FString Name;
};

struct FStartupRecord
{
	// Appends an event; Name may be none.
	static void Add(EStartupEvent Kind, const TCHAR* Name);
	static const std::vector<FStartupEvent>& GetEvents();
	// The event's kind as a word, for logs and tests ("TargetNameSet").
	static const TCHAR* KindName(EStartupEvent Kind);
};
