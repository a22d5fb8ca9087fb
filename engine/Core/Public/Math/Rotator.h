// Rotation as pitch (about Y), yaw (about Z) and roll (about X) in degrees, single precision.
#pragma once

#include "CoreTypes.h"

#include <cmath>

struct FRotator
{
	float Pitch = 0.f;
	float Yaw = 0.f;
	float Roll = 0.f;

	constexpr FRotator() = default;
	constexpr FRotator(float InPitch, float InYaw, float InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}

	constexpr FRotator operator+(const FRotator& R) const { return FRotator(Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll); }
	constexpr bool operator==(const FRotator& R) const { return Pitch == R.Pitch && Yaw == R.Yaw && Roll == R.Roll; }
	bool ContainsNaN() const { return !std::isfinite(Pitch) || !std::isfinite(Yaw) || !std::isfinite(Roll); }

	// An angle in [0, 360).
	static float ClampAxis(float Angle)
	{
		Angle = std::fmod(Angle, 360.f);
		// A tiny negative angle plus 360 rounds to 360 itself, which is 0.
		Angle = Angle < 0.f ? Angle + 360.f : Angle;
		return Angle < 360.f ? Angle : 0.f;
	}
	// An angle in (-180, 180].
	static float NormalizeAxis(float Angle)
	{
		Angle = ClampAxis(Angle);
		return Angle > 180.f ? Angle - 360.f : Angle;
	}
};
