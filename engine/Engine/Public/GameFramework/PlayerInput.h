// UPlayerInput: a player's keys and what they mean. It maps keys to the project's named actions
// and axes (with a scale for axes), takes the frame's key and touch events in the order they
// happen, and each frame runs the bindings of an input stack:
//  - components are visited from the top of the stack down; a component that blocks input hides
//    the ones below it; a key or touch that a binding consumed is not seen further down;
//  - the frame's action and touch handlers run first, in the order of their events, then every
//    axis handler with its value (also 0);
//  - while the game is paused only bindings that execute when paused see anything: other axes
//    read 0 and other actions and touches do not run.
// A paired action (one bound for both press and release) is held by one key at a time, from the
// press that a binding took until that key goes up, whether or not a binding ran for the release.
#pragma once

#include "Components/InputComponent.h"
#include "UObject/Object.h"
#include "PlayerInput.generated.h"

struct FInputActionKeyMapping
{
	FName ActionName;
	FKey Key;
};

struct FInputAxisKeyMapping
{
	FName AxisName;
	FKey Key;
	float Scale = 1.f;
};

enum class ETouchType : uint8
{
	Began,
	Moved,
	Ended,
};

UCLASS(Transient)
class UPlayerInput : public UObject
{
	GENERATED_BODY()
public:
	explicit UPlayerInput(const FObjectInitializer& ObjectInitializer);

	std::vector<FInputActionKeyMapping> ActionMappings;
	std::vector<FInputAxisKeyMapping> AxisMappings;
	void AddActionMapping(FName ActionName, FKey Key) { ActionMappings.push_back({ActionName, Key}); }
	void AddAxisMapping(FName AxisName, FKey Key, float Scale) { AxisMappings.push_back({AxisName, Key, Scale}); }

	// A key pressed (IE_Pressed) or released (IE_Released). A pressed key counts 1 for its axes
	// until it is released.
	void InputKey(FKey Key, EInputEvent Event);
	// An analog key's value (a stick's deflection), held until changed.
	void InputAxis(FKey Key, float Value);
	// A relative axis (mouse movement): adds Delta to the key's value for this frame only.
	void InputAxisDelta(FKey Key, float Delta);
	// A touch beginning, moving or ending.
	void InputTouch(ETouchIndex::Type FingerIndex, ETouchType Type, const FVector& Location);

	// Runs the bindings of InputStack (bottom first, as pushed) for this frame and forgets the
	// frame's events and relative axis values.
	void ProcessInputStack(const std::vector<UInputComponent*>& InputStack, float DeltaTime, bool bGamePaused);


private:
	struct FKeyState
	{
		FKey Key;
		bool bDown = false;
		float Value = 0.f;
		float FrameDelta = 0.f;
		bool bConsumed = false;
		bool bConsumedAfterComponent = false;
	};
	struct FKeyEvent
	{
		FKey Key;
		EInputEvent Event;
		uint32 Sequence;
		bool bConsumed = false;
		bool bConsumedAfterComponent = false;
	};
	struct FTouchEvent
	{
		ETouchIndex::Type FingerIndex;
		EInputEvent Event;
		FVector Location;
		uint32 Sequence;
		bool bConsumed = false;
		bool bConsumedAfterComponent = false;
	};

	FKeyState& GetKeyState(const FKey& Key);
	float GetAxisValue(const FInputAxisBinding& Binding, bool bConsume);

	// A handler that runs this frame, kept with the index of its event.
	struct FPendingEvent
	{
		uint32 Sequence;
		const FInputActionBinding* Action;
		const FInputTouchBinding* Touch;
		FKey Key;
		ETouchIndex::Type FingerIndex;
		FVector Location;
	};

	std::vector<FKeyState> KeyStates;
	// Per-frame working lists, kept to reuse their storage.
	std::vector<FPendingEvent> FramePendingEvents;
	std::vector<std::pair<FInputAxisBinding*, float>> FrameAxes;
	std::vector<FKeyEvent> FrameKeyEvents;
	std::vector<FTouchEvent> FrameTouchEvents;
	// The key that holds each paired action, and the event with which it took it.
	struct FHeldAction
	{
		FName ActionName;
		FKey Key;
		uint32 Sequence;
	};
	std::vector<FHeldAction> HeldPairedActions;
	// Events of a frame are numbered from 1; 0 is before the frame.
	uint32 NextEventSequence = 1;
};
