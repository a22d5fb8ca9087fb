// The device that tracks a head-mounted display, and the slot that holds the one in use: empty
// unless a display is in use.
#pragma once

#include "CoreMinimal.h"

class IXRTrackingSystem
{
public:
	virtual ~IXRTrackingSystem() = default;
	virtual void ResetOrientation(float Yaw) = 0;
	virtual void ResetPosition() = 0;
	virtual void ResetOrientationAndPosition(float Yaw) = 0;
};

// The tracking system in use, or none.
IXRTrackingSystem* GetXRTrackingSystem();
void SetXRTrackingSystem(IXRTrackingSystem* System);
