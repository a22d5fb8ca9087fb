// Gameplay functions for a head-mounted display. They act on the engine's tracking system, which is
// empty unless a display is in use; without one they do nothing.
#pragma once

#include "CoreMinimal.h"

namespace EOrientPositionSelector
{
enum Type : uint8
{
	Orientation = 0,
	Position = 1,
	OrientationAndPosition = 2,
};
}

class UHeadMountedDisplayFunctionLibrary
{
public:
	// Resets what Options selects, taking Yaw as the new forward direction; nothing without a display.
	static void ResetOrientationAndPosition(float Yaw = 0.f, EOrientPositionSelector::Type Options = EOrientPositionSelector::OrientationAndPosition);
};
