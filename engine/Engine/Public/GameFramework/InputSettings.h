// The project's input settings: the keys the engine knows and the action and axis mappings read
// from the input configuration ("[/Script/Engine.InputSettings]" with +ActionMappings and
// +AxisMappings entries such as (ActionName="Jump",Key=SpaceBar) and
// (AxisName="MoveForward",Key=W,Scale=1.0)).
#pragma once

#include "GameFramework/PlayerInput.h"
#include "Misc/ConfigFile.h"

struct FInputSettings
{
	std::vector<FInputActionKeyMapping> ActionMappings;
	std::vector<FInputAxisKeyMapping> AxisMappings;

	// Reads the mappings of Config; false with "<file>:<line>: <reason>" on an entry that is
	// malformed, names an unknown key, lacks a name or has a scale that is not a finite number.
	bool Load(const FConfigFile& Config, FString& OutError);
	void ApplyTo(UPlayerInput& PlayerInput) const;
};

namespace EKeys
{
// True for the name of a key, button, axis or touch of the engine.
bool IsKnownKey(FName KeyName);
// Whether the key gives a value (a stick, a trigger, a mouse axis) rather than pressed or released.
bool IsAxisKey(FName KeyName);
}
