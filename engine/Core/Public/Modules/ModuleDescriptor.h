// The modules a project names and the phase of start-up in which each is loaded.
#pragma once

#include "Containers/EngineString.h"
#include "CoreTypes.h"
#include "UObject/NameTypes.h"

#include <vector>

enum class ELoadingPhase : uint8
{
	EarliestPossible,
	PostConfigInit,
	PreDefault,
	Default,
	PostDefault,
	PostEngineInit,
};

struct FModuleDescriptor
{
	FName Name;
	ELoadingPhase LoadingPhase = ELoadingPhase::Default;

	// Loads every module of Phase, in order. On the first that can't be found or initialised it
	// logs the engine's message for it, puts that message in OutFailReason and returns false.
	static bool LoadModulesForPhase(ELoadingPhase Phase, const std::vector<FModuleDescriptor>& Modules, FString& OutFailReason);
};
