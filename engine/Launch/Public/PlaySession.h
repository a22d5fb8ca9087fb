// A scripted play session: timed input events that the engine feeds to the local player frame by
// frame, so that a run can be repeated exactly. One event per line, "<seconds> <event> [args]":
//   press|release <Key>, axis <Key> <value>, touch begin|end <finger 1-10> <x> <y>,
//   pause, resume, unpossess, possess, hitch <seconds>, end.
// Blank lines and lines starting with # are ignored; times may not go back.
#pragma once

#include "CoreMinimal.h"
#include "SessionEvent.h"

#include <string>
#include <vector>

struct FPlaySession
{
	std::vector<FSessionEvent> Events;

	// Reads a session; false with "<file>:<line>: <reason>" on the first bad line (or
	// "<file>: cannot be read..."), and no events.
	bool Load(const FString& File, FString& OutError);
	bool Parse(const FString& File, const std::string& Text, FString& OutError);
	// When the session ends: its end event, else one second after its last event.
	double GetEndTime() const;
};
