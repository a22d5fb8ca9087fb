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
// Which keys each axis reads and which actions each key is mapped to are built from the mappings
// when they change, so a frame costs the same however many mappings its bindings do not read.
#pragma once

#include "Components/InputComponent.h"
#include "UObject/Object.h"

#include <unordered_map>
#include <utility>
#include <vector>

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

	// The mappings. The next frame rebuilds the key maps when one was added through these calls or
	// a list grew; after changing entries in place, call ForceRebuildingKeyMaps.
	std::vector<FInputActionKeyMapping> ActionMappings;
	std::vector<FInputAxisKeyMapping> AxisMappings;
	void AddActionMapping(FName ActionName, FKey Key)
	{
		ActionMappings.push_back({ActionName, Key});
		ForceRebuildingKeyMaps();
	}
	void AddAxisMapping(FName AxisName, FKey Key, float Scale)
	{
		AxisMappings.push_back({AxisName, Key, Scale});
		ForceRebuildingKeyMaps();
	}
	// Makes the next frame build the key maps from the mappings anew.
	void ForceRebuildingKeyMaps() { bKeyMapsBuilt = false; }

	// A key pressed (IE_Pressed) or released (IE_Released). A pressed key counts 1 for its axes
	// until it is released.
	void InputKey(FKey Key, EInputEvent Event);
	// An analog key's value (a stick's deflection), held until changed.
	void InputAxis(FKey Key, float Value);
	// A relative axis (mouse movement): adds Delta to the key's value for this frame only. Inline:
	// the platform's every mouse movement comes here.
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
		// What the key gives its axes without a delta: 1 while down, plus Value.
		float HeldValue = 0.f;
		// The relative movement given for frame DeltaFrame; an older frame's counts 0.
		float FrameDelta = 0.f;
		uint64 DeltaFrame = 0;
		// The component that took the key, numbered across frames: a consumption counts only for
		// the components after it in the same frame, and is stale rather than reset afterwards.
		uint64 ConsumedByComponent = 0;
		// The actions mapped to the key: a range of KeyActionNames.
		int32 FirstAction = 0;
		int32 NumActions = 0;

		float GetValue(uint64 Frame) const { return HeldValue + (DeltaFrame == Frame ? FrameDelta : 0.f); }
		void AddDelta(float Delta, uint64 Frame)
		{
			FrameDelta = (DeltaFrame == Frame ? FrameDelta : 0.f) + Delta;
			DeltaFrame = Frame;
		}
	};
	struct FKeyEvent
	{
		int32 KeyIndex;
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
	// One key of an axis, with the scale of its mapping.
	struct FAxisKey
	{
		int32 KeyIndex;
		float Scale;
	};
	// The keys of one axis: a range of AxisKeys, in the order of the mappings.
	struct FAxisKeyRange
	{
		int32 First = 0;
		int32 Num = 0;
	};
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
	// The key that holds each paired action, and the event with which it took it.
	struct FHeldAction
	{
		FName ActionName;
		FKey Key;
		uint32 Sequence;
	};

	// The index of Key's state, made when missing; in constant time.
	int32 GetKeyIndex(const FKey& Key);
	int32 FindKeyIndex(const FKey& Key) const;
	static SIZE_T KeySlotOf(FName KeyName, SIZE_T SlotMask);
	int32 AddKeyState(const FKey& Key);
	void AddKeySlot(int32 KeyIndex);
	// A delta for a key without a state yet. Kept out of line (also by link-time optimisation), so
	// that the common path saves no registers.
	[[gnu::noinline]] void AddDeltaToNewKey(FKey Key, float Delta);
	void BuildKeyMapsIfNeeded();
	void BuildActionsByKey();
	void BuildAxisKeys();
	bool IsMappedToAction(int32 KeyIndex, FName ActionName) const;
	void LookUpAxisKeys(FInputAxisBinding& Binding) const;
	void RefreshAxisKeys(FInputAxisBinding& Binding) const;
	float SumAxisKeys(FInputAxisBinding& Binding) const;
	float SumAxisKeysNotTaken(FInputAxisBinding& Binding, bool bHideFromBelow);
	// The steps of a frame.
	void CollectActions(const UInputComponent& Component, bool bGamePaused);
	bool TakePairedAction(const FInputActionBinding& Binding, const FKeyEvent& Event);
	void CollectTouches(const UInputComponent& Component, bool bGamePaused);
	void CollectAxes(UInputComponent& Component, bool bGamePaused, bool bHideFromBelow);
	void HideConsumedFromComponentsBelow();
	void RunHandlers();
	void EndFrame();

	std::vector<FKeyState> KeyStates;
	// Open addressing over the key names: a power-of-two count of slots, each a key's name and its
	// KeyStates index (INDEX_NONE when empty); at most half of them full.
	struct FKeySlot
	{
		FName KeyName;
		int32 KeyIndex = INDEX_NONE;
	};
	std::vector<FKeySlot> KeySlots;
	SIZE_T KeySlotMask = 0;

	// The key maps, built from the mappings when they change.
	bool bKeyMapsBuilt = false;
	SIZE_T NumBuiltActionMappings = 0;
	SIZE_T NumBuiltAxisMappings = 0;
	// Process-wide, so that a binding's looked-up keys are never taken for another player input's.
	uint64 KeyMapVersion = 0;
	std::vector<FName> KeyActionNames;
	std::vector<FAxisKey> AxisKeys;
	std::unordered_map<FName, FAxisKeyRange> AxisKeysByName;

	// Per-frame working lists, kept to reuse their storage.
	std::vector<FPendingEvent> FramePendingEvents;
	// An axis binding of the frame and its value. Left uninitialised when the list grows: every
	// entry is written before it is read.
	struct FFrameAxis
	{
		FFrameAxis() {}
		FFrameAxis(FInputAxisBinding* InBinding, float InValue) : Binding(InBinding), Value(InValue) {}
		FInputAxisBinding* Binding;
		float Value;
	};
	std::vector<FFrameAxis> FrameAxes;
	std::vector<FKeyEvent> FrameKeyEvents;
	std::vector<FTouchEvent> FrameTouchEvents;
	// Numbers the frames for the relative axes: the deltas given before a frame is processed are its own.
	uint64 InputFrame = 1;
	// The numbers of the components the frame visits: from FirstComponentOfFrame up to the current one.
	uint64 FirstComponentOfFrame = 1;
	uint64 CurrentComponent = 1;

	std::vector<FHeldAction> HeldPairedActions;
	// Events of a frame are numbered from 1; 0 is before the frame.
	uint32 NextEventSequence = 1;
};

inline SIZE_T UPlayerInput::KeySlotOf(FName KeyName, SIZE_T SlotMask)
{
	// Fibonacci hashing spreads the name's table index over the slots.
	const uint64 Hash = static_cast<uint64>(std::hash<FName>()(KeyName)) * 0x9E3779B97F4A7C15ull;
	return static_cast<SIZE_T>(Hash >> 32) & SlotMask;
}

inline int32 UPlayerInput::FindKeyIndex(const FKey& Key) const
{
	for (SIZE_T Slot = KeySlotOf(Key.KeyName, KeySlotMask);; Slot = (Slot + 1) & KeySlotMask)
	{
		const FKeySlot& Entry = KeySlots[Slot];
		if (Entry.KeyIndex == INDEX_NONE || Entry.KeyName == Key.KeyName)
		{
			return Entry.KeyIndex;
		}
	}
}

inline void UPlayerInput::InputAxisDelta(FKey Key, float Delta)
{
	// A known key without a call: deltas of an earlier frame are stale, not reset.
	if (const int32 KeyIndex = FindKeyIndex(Key); KeyIndex != INDEX_NONE) [[likely]]
	{
		KeyStates[static_cast<SIZE_T>(KeyIndex)].AddDelta(Delta, InputFrame);
		return;
	}
	AddDeltaToNewKey(Key, Delta);
}
