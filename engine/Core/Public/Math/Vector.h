// Single-precision 3D vector, Z up; distances in engine units (centimetres).
#pragma once

#include "CoreTypes.h"

#include <cmath>

// Does component-wise arithmetic on three floats; the compound assignments change the vector in
// place, the other operators return new values. Lengths derive from SizeSquared, so normalising
// and clamping take a square root only once their test shows that scaling is needed.
struct FVector
{
	float X = 0.f;
	float Y = 0.f;
	float Z = 0.f;

	constexpr FVector() = default;
	constexpr FVector(float InX, float InY, float InZ) : X(InX), Y(InY), Z(InZ) {}

	static constexpr FVector ZeroVector() { return FVector(0.f, 0.f, 0.f); }

	constexpr FVector operator+(const FVector& V) const { return FVector(X + V.X, Y + V.Y, Z + V.Z); }
	constexpr FVector operator-(const FVector& V) const { return FVector(X - V.X, Y - V.Y, Z - V.Z); }
	constexpr FVector operator-() const { return FVector(-X, -Y, -Z); }
	constexpr FVector operator*(float Scale) const { return FVector(X * Scale, Y * Scale, Z * Scale); }
	constexpr FVector operator/(float Scale) const { return FVector(X / Scale, Y / Scale, Z / Scale); }
	FVector& operator+=(const FVector& V)
	{
		X += V.X;
		Y += V.Y;
		Z += V.Z;
		return *this;
	}
	FVector& operator-=(const FVector& V)
	{
		X -= V.X;
		Y -= V.Y;
		Z -= V.Z;
		return *this;
	}
	FVector& operator*=(float Scale)
	{
		X *= Scale;
		Y *= Scale;
		Z *= Scale;
		return *this;
	}
	constexpr bool operator==(const FVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }

	constexpr float SizeSquared() const { return X * X + Y * Y + Z * Z; }
	float Size() const { return std::sqrt(SizeSquared()); }
	bool IsNearlyZero(float Tolerance = 1.e-4f) const { return std::abs(X) <= Tolerance && std::abs(Y) <= Tolerance && std::abs(Z) <= Tolerance; }
	// True for infinities too, such as those from dividing by zero.
	bool ContainsNaN() const { return !std::isfinite(X) || !std::isfinite(Y) || !std::isfinite(Z); }
	bool Equals(const FVector& V, float Tolerance = 1.e-4f) const
	{
		// Tested per axis, so vectors that differ by Tolerance on all three axes still match,
		// though their distance is larger.
		return std::abs(X - V.X) <= Tolerance && std::abs(Y - V.Y) <= Tolerance && std::abs(Z - V.Z) <= Tolerance;
	}
	// The unit vector along this one, or zero when it is too short to have a direction.
	FVector GetSafeNormal(float Tolerance = 1.e-8f) const
	{
		const float Squared = SizeSquared();
		// Tolerance is held against the squared length, so the default 1e-8 means a length of
		// 1e-4. For (3, 0, 4), 25 gives the factor 0.2 and (0.6, 0, 0.8).
		return Squared <= Tolerance ? FVector() : *this * (1.f / std::sqrt(Squared));
	}
	// This vector shortened to at most MaxSize.
	FVector GetClampedToMaxSize(float MaxSize) const
	{
		const float Squared = SizeSquared();
		// (3, 0, 4) with MaxSize 2.5: 25 exceeds 6.25, so the factor 0.5 gives (1.5, 0, 2). A zero
		// vector fails the strict comparison and never reaches the division.
		return Squared > MaxSize * MaxSize ? *this * (MaxSize / std::sqrt(Squared)) : *this;
	}
};

inline constexpr FVector operator*(float Scale, const FVector& V)
{
	return V * Scale;
}
