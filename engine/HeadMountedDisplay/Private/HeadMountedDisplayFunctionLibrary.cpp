/*
 * Forwards a gameplay reset request to the tracking system in use, with the selector choosing
 * which of its three resets runs.
 */
#include "HeadMountedDisplayFunctionLibrary.h"

#include "IXRTrackingSystem.h"

void UHeadMountedDisplayFunctionLibrary::ResetOrientationAndPosition(float Yaw, EOrientPositionSelector::Type Options)
{
	IXRTrackingSystem* System = GetXRTrackingSystem();
	if (!System)
	{
		return;
	}
	switch (Options)
	{
	case EOrientPositionSelector::Orientation:
		System->ResetOrientation(Yaw);
		break;
	case EOrientPositionSelector::Position:
		System->ResetPosition();
		break;
	// OrientationAndPosition lands here.
	default:
		System->ResetOrientationAndPosition(Yaw);
		break;
	}
}
