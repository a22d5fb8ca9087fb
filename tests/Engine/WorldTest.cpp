// The world's clock.
#include "Engine/World.h"
#include "UObject/CompiledInDefer.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
// Regression: the time was a float sum of the frames, about 2 s off after 100,000 frames of 1/60 s.
TEST(WorldTime, StaysExactOverALongPlay)
{
	ProcessNewlyLoadedUObjects();
	UWorld* World = UWorld::CreateWorld(FName(TEXT("ClockWorld")));
	constexpr float Step = 1.f / 60.f;
	constexpr int32 Frames = 100'000;
	for (int32 I = 0; I < Frames; ++I)
	{
		World->Tick(Step);
	}
	// Every partial sum of these steps is exact in double precision.
	EXPECT_EQ(World->GetTimeSeconds(), Frames * static_cast<double>(Step));

	World->SetPaused(true);
	World->Tick(Step);
	EXPECT_EQ(World->GetTimeSeconds(), Frames * static_cast<double>(Step));
	World->DestroyWorld();
}
}
