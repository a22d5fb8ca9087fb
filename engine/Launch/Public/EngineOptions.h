// What the executable's command line asks of the engine loop, with the defaults of a plain start.
#pragma once

#include "CoreMinimal.h"

struct FEngineOptions
{
	// -help or -h: print the options and exit.
	bool bHelp = false;
	bool bUnattended = false;
	// -quiet: no engine log on the console; the trace and the summary still print.
	bool bQuiet = false;
	// A project named on the command line; only a game-agnostic executable takes it.
	FString Project;
	// The packaged content folder (-content=<folder>); empty: "Content" beside the executable.
	FString ContentFolder;
	// -nocontent: run without packaged content.
	bool bNoContent = false;
	// -session=<file>; empty: the content's default session.
	FString SessionFile;
	// -frames=<n>; 0: until the session ends.
	int32 Frames = 0;
	// -step=<seconds> of every frame.
	double Step = 1.0 / 60.0;
	// -trace=<n>: a trace line every n frames (0: only at events), and at every event.
	int32 TraceEvery = 30;
};
