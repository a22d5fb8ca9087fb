// The map: where players start. One "PlayerStart <x> <y> <z> <yaw>" per line, in centimetres and
// degrees; each coordinate within WorldBound of the origin, so that movement from there stays exact
// enough to play (a float still steps by 1/8 cm out there). Blank lines and # comments are ignored.
#pragma once

#include "CoreMinimal.h"

#include <string>
#include <vector>

struct FMapDescription
{
	static constexpr double WorldBound = 1048576.0;

	struct FPlayerStartSpot
	{
		FVector Location;
		float Yaw = 0.f;
	};
	std::vector<FPlayerStartSpot> PlayerStarts;

	// Reads a map; false with "<file>:<line>: <reason>" on the first bad line, and no player starts.
	bool Load(const FString& File, FString& OutError);
	bool Parse(const FString& File, const std::string& Text, FString& OutError);
};
