// The play's trace on the console: a line for every n-th frame, every frame with a session event and
// the last, saying where the pawn is, how it moves and where the player looks; then one summary line
// of the whole play. It watches the world after each frame and changes nothing in it.
#pragma once

#include "CoreMinimal.h"

class APawn;
class APlayerController;
class UWorld;

class FTraceWriter
{
public:
	// A line every TraceEvery frames; 0: only at events and at the last frame.
	FTraceWriter(const UWorld& World, const APlayerController& Player, int32 TraceEvery);

	// Before the first frame: the player's pawn is the one the summary follows; writes frame 0.
	void BeginPlay();
	// After a frame has ticked; Events are its session events as written, "; " between them.
	void FrameEnded(int64 Frame, double Time, const FString& Events, bool bLastFrame);
	// After the last frame: writes the summary.
	void EndPlay(int64 Frames, double Time) const;

private:
	void WriteFrame(int64 Frame, double Time, const FString& Events) const;

	const UWorld& World;
	const APlayerController& Player;
	const int32 TraceEvery;
	const APawn* Pawn = nullptr;
	FVector Start;
	float Highest = 0.f;
	float Travelled = 0.f;
	int32 Jumps = 0;
	bool bWasFalling = false;
};
