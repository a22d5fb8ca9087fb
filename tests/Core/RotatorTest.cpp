// Angle wrapping: a clamped angle lies in [0, 360), a normalised one in (-180, 180].
#include "Math/Rotator.h"

#include <gtest/gtest.h>

namespace
{
TEST(Rotator, ClampAndNormalizeStayInTheirRanges)
{
	struct FCase
	{
		float Angle, Clamped, Normalized;
	};
	// Regression: -1e-8 used to clamp to 360, outside the range.
	for (const FCase& Case : {FCase{0.f, 0.f, 0.f}, FCase{-90.f, 270.f, -90.f}, FCase{540.f, 180.f, 180.f}, FCase{-1.e-8f, 0.f, 0.f}, FCase{720.f, 0.f, 0.f},
			 FCase{-180.f, 180.f, 180.f}})
	{
		EXPECT_EQ(FRotator::ClampAxis(Case.Angle), Case.Clamped) << Case.Angle;
		EXPECT_EQ(FRotator::NormalizeAxis(Case.Angle), Case.Normalized) << Case.Angle;
	}
}
}
