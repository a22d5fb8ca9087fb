// The rotation matrix of a rotator, whose X, Y and Z axes are the rotated forward, right and up
// directions.
#pragma once

#include "CoreTypes.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

namespace EAxis
{
enum Type
{
	None = 0,
	X = 1,
	Y = 2,
	Z = 3,
};
}

// Only what turning directions needs.
class FRotationMatrix
{
public:
	explicit FRotationMatrix(const FRotator& Rotation);
	// The matrix's axis (X forward, Y right, Z up) as a unit vector; zero for EAxis::None.
	FVector GetUnitAxis(EAxis::Type Axis) const;
	FVector GetScaledAxis(EAxis::Type Axis) const;
	// Rotates a vector from local to world space.
	FVector TransformVector(const FVector& V) const;

private:
	float M[3][3]; // rows: X, Y and Z axes
};
