/*
 * Builds the matrix of a rotation given in degrees and applies it to vectors. Each row is where
 * one local axis ends up, so TransformVector() adds up the rows weighted by the vector's
 * components.
 */
#include "Math/RotationMatrix.h"

#include <numbers>

namespace
{
void SinCosDegrees(float Degrees, float& OutSin, float& OutCos)
{
	const double Radians = static_cast<double>(Degrees) * (std::numbers::pi / 180.0);
	OutSin = static_cast<float>(std::sin(Radians));
	OutCos = static_cast<float>(std::cos(Radians));
}
}

FRotationMatrix::FRotationMatrix(const FRotator& Rot)
{
	// With a yaw of 90 alone the first row is about (0, 1, 0): the X axis turns onto Y.
	float SP, CP, SY, CY, SR, CR;
	SinCosDegrees(Rot.Pitch, SP, CP);
	SinCosDegrees(Rot.Yaw, SY, CY);
	SinCosDegrees(Rot.Roll, SR, CR);
	// Roll about X, then pitch about Y (positive looks up), then yaw about Z.
	M[0][0] = CP * CY;
	M[0][1] = CP * SY;
	M[0][2] = SP;
	M[1][0] = SR * SP * CY - CR * SY;
	M[1][1] = SR * SP * SY + CR * CY;
	M[1][2] = -SR * CP;
	M[2][0] = -(CR * SP * CY + SR * SY);
	M[2][1] = CY * SR - CR * SP * SY;
	M[2][2] = CR * CP;
}

FVector FRotationMatrix::GetScaledAxis(EAxis::Type Axis) const
{
	// The axis value less one is the row number, so a value outside X to Z must not reach the
	// array.
	if (Axis < EAxis::X || Axis > EAxis::Z)
	{
		return FVector();
	}
	const float* Row = M[Axis - 1];
	return FVector(Row[0], Row[1], Row[2]);
}

FVector FRotationMatrix::GetUnitAxis(EAxis::Type Axis) const
{
	return GetScaledAxis(Axis).GetSafeNormal();
}

FVector FRotationMatrix::TransformVector(const FVector& V) const
{
	return GetScaledAxis(EAxis::X) * V.X + GetScaledAxis(EAxis::Y) * V.Y + GetScaledAxis(EAxis::Z) * V.Z;
}
