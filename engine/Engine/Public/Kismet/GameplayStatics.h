// Functions that gameplay code calls on a world found through any object in it.
#pragma once

#include "CoreMinimal.h"

class UObject;

class UGameplayStatics
{
public:
	// The frame's delta seconds of the world that WorldContextObject is in; 0 when it is in none.
	static float GetWorldDeltaSeconds(const UObject* WorldContextObject);
};
