// The executable's engine loop: boot (the project's modules, then the object system's start-up
// passes and the start-up error dialog), load the default map with the game mode the project's
// settings name (else the engine's game-mode base), log in and start the local player, run frames at
// a fixed step fed by a play session, and shut down.
#pragma once

#include "CoreMinimal.h"
#include "EngineOptions.h"
#include "MapDescription.h"
#include "PlaySession.h"

#include <memory>
#include <vector>

class UWorld;
class APlayerController;
class FPackagedContent;

class FEngineLoop
{
public:
	FEngineLoop();
	~FEngineLoop();

	// Reads the engine's "-Option" and "-Option=Value" arguments; false (with OutError) on an
	// unknown option or a bad value.
	static bool ParseCommandLine(const std::vector<FString>& Args, FEngineOptions& OutOptions, FString& OutError);
	// The options, one line each, as -help prints them.
	static const TCHAR* GetUsage();

	// Loads the project's modules, then starts the object system; false, with the engine's reason in
	// OutError, when a module can't be loaded.
	bool PreInit(const FEngineOptions& Options, FString& OutError);
	// Reads the project's settings, input, map and session; false with a message naming the file
	// and line of the first problem. Nothing is played before all of it has been read.
	bool LoadGame(FString& OutError);
	// Makes the world, the game mode and the local player, and plays the session: each frame feeds
	// the frame's events to the player and ticks the world, and the trace writer reports it.
	void Play();
	void Exit();

private:
	// Feeds one session event to the player; a hitch sets this frame's step.
	void ApplyEvent(const FSessionEvent& Event, class APawn* Pawn, double& InOutStep);

	FEngineOptions Options;
	std::unique_ptr<FPackagedContent> Content;
	FPlaySession Session;
	FMapDescription Map;
	struct FLoadedSettings;
	std::unique_ptr<FLoadedSettings> Settings;
	UWorld* World = nullptr;
	APlayerController* Player = nullptr;
};

// The executable's entry: runs the loop with the arguments after the program's name; returns the
// exit code: 0, 1 when a module can't be loaded, 2 on a bad command line or game file, 3 when memory
// runs out (reported in one line on stderr).
int32 GuardedMain(const std::vector<FString>& Args);
// The same with arguments given as bytes: UTF-8, and on Linux any file name's bytes.
int32 GuardedMain(int ArgC, char** ArgV);
