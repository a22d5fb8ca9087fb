// The executable's engine loop: boot, load the project's modules, run, shut down.
#pragma once

#include "CoreMinimal.h"

#include <memory>

#include <vector>

struct FEngineOptions
{
	bool bUnattended = false;
	bool bQuiet = false;
	// A project named on the command line; only a game-agnostic executable takes it.
	FString Project;
	// The packaged content folder (-content=<folder>); empty: "Content" beside the executable.
	FString ContentFolder;
	// -nocontent: run without packaged content.
	bool bNoContent = false;
};

class FEngineLoop
{
public:
	// Reads the engine's "-Option" and "-Option=Value" arguments; returns false (with OutError) on
	// an unknown option.
	static bool ParseCommandLine(const std::vector<FString>& Args, FEngineOptions& OutOptions, FString& OutError);

	// Boots the engine and loads the project's modules; returns false when one can't be loaded.
	bool PreInit(const FEngineOptions& Options);
	void Exit();

private:
	std::unique_ptr<class FPackagedContent> Content;
};

// The executable's entry: runs the loop with the process arguments; returns the exit code.
int32 GuardedMain(int ArgC, char** ArgV);
