#include "GameFramework/PlayerInput.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace
{
uint64 NewKeyMapVersion()
{
	static std::atomic<uint64> LastVersion{0};
	return ++LastVersion;
}
}

// One empty slot, so that a lookup needs no test for an empty table.
UPlayerInput::UPlayerInput(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer), KeySlots(1)
{
}

// Keys and their states.

inline int32 UPlayerInput::GetKeyIndex(const FKey& Key)
{
	const int32 Found = FindKeyIndex(Key);
	return Found != INDEX_NONE ? Found : AddKeyState(Key);
}

int32 UPlayerInput::AddKeyState(const FKey& Key)
{
	const int32 NewIndex = static_cast<int32>(KeyStates.size());
	KeyStates.push_back(FKeyState{Key});
	if (KeyStates.size() * 2 > KeySlots.size())
	{
		KeySlots.assign(std::max<SIZE_T>(16, KeySlots.size() * 2), FKeySlot());
		KeySlotMask = KeySlots.size() - 1;
		for (int32 Index = 0; Index < NewIndex; ++Index)
		{
			AddKeySlot(Index);
		}
	}
	AddKeySlot(NewIndex);
	return NewIndex;
}

void UPlayerInput::AddKeySlot(int32 KeyIndex)
{
	const FName KeyName = KeyStates[static_cast<SIZE_T>(KeyIndex)].Key.KeyName;
	SIZE_T Slot = KeySlotOf(KeyName, KeySlotMask);
	while (KeySlots[Slot].KeyIndex != INDEX_NONE)
	{
		Slot = (Slot + 1) & KeySlotMask;
	}
	KeySlots[Slot] = {KeyName, KeyIndex};
}

void UPlayerInput::InputKey(FKey Key, EInputEvent Event)
{
	const int32 KeyIndex = GetKeyIndex(Key);
	FKeyState& State = KeyStates[static_cast<SIZE_T>(KeyIndex)];
	if (Event == IE_Pressed)
	{
		State.bDown = true;
	}
	else if (Event == IE_Released)
	{
		State.bDown = false;
	}
	State.HeldValue = (State.bDown ? 1.f : 0.f) + State.Value;
	FrameKeyEvents.push_back({KeyIndex, Event, NextEventSequence++});
}

void UPlayerInput::InputAxis(FKey Key, float Value)
{
	FKeyState& State = KeyStates[static_cast<SIZE_T>(GetKeyIndex(Key))];
	State.Value = Value;
	State.HeldValue = (State.bDown ? 1.f : 0.f) + State.Value;
}

void UPlayerInput::AddDeltaToNewKey(FKey Key, float Delta)
{
	KeyStates[static_cast<SIZE_T>(AddKeyState(Key))].AddDelta(Delta, InputFrame);
}

void UPlayerInput::InputTouch(ETouchIndex::Type FingerIndex, ETouchType Type, const FVector& Location)
{
	if (Type == ETouchType::Began || Type == ETouchType::Ended)
	{
		FrameTouchEvents.push_back({FingerIndex, Type == ETouchType::Began ? IE_Pressed : IE_Released, Location, NextEventSequence++});
	}
}

// The key maps: which actions each key is mapped to, and which keys (with their scales) each axis reads.

inline void UPlayerInput::BuildKeyMapsIfNeeded()
{
	if (bKeyMapsBuilt && NumBuiltActionMappings == ActionMappings.size() && NumBuiltAxisMappings == AxisMappings.size())
	{
		return;
	}
	BuildActionsByKey();
	BuildAxisKeys();
	NumBuiltActionMappings = ActionMappings.size();
	NumBuiltAxisMappings = AxisMappings.size();
	KeyMapVersion = NewKeyMapVersion();
	bKeyMapsBuilt = true;
}

void UPlayerInput::BuildActionsByKey()
{
	for (FKeyState& State : KeyStates)
	{
		State.FirstAction = 0;
		State.NumActions = 0;
	}
	// Count per key, place the ranges one after another, then fill them in mapping order.
	for (const FInputActionKeyMapping& Mapping : ActionMappings)
	{
		++KeyStates[static_cast<SIZE_T>(GetKeyIndex(Mapping.Key))].NumActions;
	}
	int32 Next = 0;
	for (FKeyState& State : KeyStates)
	{
		State.FirstAction = Next;
		Next += std::exchange(State.NumActions, 0);
	}
	KeyActionNames.assign(ActionMappings.size(), NAME_None);
	for (const FInputActionKeyMapping& Mapping : ActionMappings)
	{
		FKeyState& State = KeyStates[static_cast<SIZE_T>(GetKeyIndex(Mapping.Key))];
		KeyActionNames[static_cast<SIZE_T>(State.FirstAction + State.NumActions++)] = Mapping.ActionName;
	}
}

void UPlayerInput::BuildAxisKeys()
{
	AxisKeysByName.clear();
	for (const FInputAxisKeyMapping& Mapping : AxisMappings)
	{
		++AxisKeysByName[Mapping.AxisName].Num;
	}
	int32 Next = 0;
	for (auto& [Name, Range] : AxisKeysByName)
	{
		Range.First = Next;
		Next += std::exchange(Range.Num, 0);
	}
	AxisKeys.assign(AxisMappings.size(), FAxisKey{INDEX_NONE, 0.f});
	for (const FInputAxisKeyMapping& Mapping : AxisMappings)
	{
		FAxisKeyRange& Range = AxisKeysByName[Mapping.AxisName];
		AxisKeys[static_cast<SIZE_T>(Range.First + Range.Num++)] = {GetKeyIndex(Mapping.Key), Mapping.Scale};
	}
}

bool UPlayerInput::IsMappedToAction(int32 KeyIndex, FName ActionName) const
{
	const FKeyState& State = KeyStates[static_cast<SIZE_T>(KeyIndex)];
	const auto First = KeyActionNames.begin() + State.FirstAction;
	return std::find(First, First + State.NumActions, ActionName) != First + State.NumActions;
}

void UPlayerInput::LookUpAxisKeys(FInputAxisBinding& Binding) const
{
	const auto Found = AxisKeysByName.find(Binding.AxisName);
	const FAxisKeyRange Range = Found != AxisKeysByName.end() ? Found->second : FAxisKeyRange();
	Binding.KeyMapVersion = KeyMapVersion;
	Binding.ResolvedAxisName = Binding.AxisName;
	Binding.FirstAxisKey = Range.First;
	Binding.NumAxisKeys = Range.Num;
}

inline void UPlayerInput::RefreshAxisKeys(FInputAxisBinding& Binding) const
{
	if (Binding.KeyMapVersion != KeyMapVersion || Binding.ResolvedAxisName != Binding.AxisName) [[unlikely]]
	{
		LookUpAxisKeys(Binding);
	}
}

// The axis's value where nothing was taken before its component and nothing is below it.
inline float UPlayerInput::SumAxisKeys(FInputAxisBinding& Binding) const
{
	RefreshAxisKeys(Binding);
	const FKeyState* const States = KeyStates.data();
	const uint64 Frame = InputFrame;
	float Value = 0.f;
	const FAxisKey* const First = AxisKeys.data() + Binding.FirstAxisKey;
	for (const FAxisKey* It = First; It != First + Binding.NumAxisKeys; ++It)
	{
		Value += States[It->KeyIndex].GetValue(Frame) * It->Scale;
	}
	return Value;
}

// The axis's value without the keys that an earlier component of the frame took; a consuming
// binding takes its keys from the components after this one when bHideFromBelow.
inline float UPlayerInput::SumAxisKeysNotTaken(FInputAxisBinding& Binding, bool bHideFromBelow)
{
	RefreshAxisKeys(Binding);
	FKeyState* const States = KeyStates.data();
	const uint64 Frame = InputFrame;
	// Locals, as the stores to the key states could otherwise alias them.
	const uint64 FirstComponent = FirstComponentOfFrame;
	const uint64 Component = CurrentComponent;
	// Taken by an earlier component of this frame: numbers from before the frame wrap to large.
	const uint64 ComponentsBefore = Component - FirstComponent;
	const bool bConsume = Binding.bConsumeInput && bHideFromBelow;
	float Value = 0.f;
	const FAxisKey* const First = AxisKeys.data() + Binding.FirstAxisKey;
	for (const FAxisKey* It = First; It != First + Binding.NumAxisKeys; ++It)
	{
		FKeyState& State = States[It->KeyIndex];
		if (State.ConsumedByComponent - FirstComponent < ComponentsBefore)
		{
			continue;
		}
		Value += State.GetValue(Frame) * It->Scale;
		if (bConsume)
		{
			State.ConsumedByComponent = Component;
		}
	}
	return Value;
}

// A frame.

void UPlayerInput::ProcessInputStack(const std::vector<UInputComponent*>& InputStack, float DeltaTime, bool bGamePaused)
{
	(void)DeltaTime;
	BuildKeyMapsIfNeeded();
	FramePendingEvents.clear();
	FrameAxes.clear();
	FirstComponentOfFrame = CurrentComponent;
	for (auto It = InputStack.rbegin(); It != InputStack.rend(); ++It)
	{
		UInputComponent* Component = *It;
		if (!Component || Component->IsPendingKill())
		{
			continue;
		}
		// The last component that the frame visits hides nothing: none is below it.
		const bool bLast = Component->bBlockInput || std::next(It) == InputStack.rend();
		CollectActions(*Component, bGamePaused);
		CollectTouches(*Component, bGamePaused);
		CollectAxes(*Component, bGamePaused, !bLast);
		HideConsumedFromComponentsBelow();
		++CurrentComponent;
		if (Component->bBlockInput)
		{
			break;
		}
	}
	RunHandlers();
	EndFrame();
}

inline void UPlayerInput::CollectActions(const UInputComponent& Component, bool bGamePaused)
{
	// Events outer, so that the holds of paired actions change in the order the keys did.
	for (FKeyEvent& Event : FrameKeyEvents)
	{
		for (const FInputActionBinding& Binding : Component.GetActionBindings())
		{
			if (Event.bConsumed || Event.Event != Binding.KeyEvent || !IsMappedToAction(Event.KeyIndex, Binding.ActionName) ||
				(bGamePaused && !Binding.bExecuteWhenPaused))
			{
				continue;
			}
			if (Binding.IsPaired() && !TakePairedAction(Binding, Event))
			{
				continue;
			}
			const FKey& Key = KeyStates[static_cast<SIZE_T>(Event.KeyIndex)].Key;
			FramePendingEvents.push_back({Event.Sequence, &Binding, nullptr, Key, ETouchIndex::Touch1, FVector()});
			if (Binding.bConsumeInput)
			{
				Event.bConsumedAfterComponent = true;
			}
		}
	}
}

// One key at a time holds a paired action: its press takes it, its release frees it. Returns
// whether Event may run Binding.
bool UPlayerInput::TakePairedAction(const FInputActionBinding& Binding, const FKeyEvent& Event)
{
	const FKey& Key = KeyStates[static_cast<SIZE_T>(Event.KeyIndex)].Key;
	auto Held =
		std::find_if(HeldPairedActions.begin(), HeldPairedActions.end(), [&](const FHeldAction& Entry) { return Entry.ActionName == Binding.ActionName; });
	if (Event.Event == IE_Pressed)
	{
		if (Held != HeldPairedActions.end())
		{
			return Held->Key == Key;
		}
		HeldPairedActions.push_back({Binding.ActionName, Key, Event.Sequence});
	}
	else if (Event.Event == IE_Released)
	{
		if (Held == HeldPairedActions.end() || !(Held->Key == Key))
		{
			return false;
		}
		HeldPairedActions.erase(Held);
	}
	return true;
}

inline void UPlayerInput::CollectTouches(const UInputComponent& Component, bool bGamePaused)
{
	if (FrameTouchEvents.empty())
	{
		return;
	}
	for (const FInputTouchBinding& Binding : Component.GetTouchBindings())
	{
		for (FTouchEvent& Event : FrameTouchEvents)
		{
			if (Event.bConsumed || Event.Event != Binding.KeyEvent || (bGamePaused && !Binding.bExecuteWhenPaused))
			{
				continue;
			}
			FramePendingEvents.push_back({Event.Sequence, nullptr, &Binding, FKey(), Event.FingerIndex, Event.Location});
			if (Binding.bConsumeInput)
			{
				Event.bConsumedAfterComponent = true;
			}
		}
	}
}

// bHideFromBelow: the keys that a consuming binding reads are hidden from the components after this
// one (none come after the last component of the frame, which need not record it).
inline void UPlayerInput::CollectAxes(UInputComponent& Component, bool bGamePaused, bool bHideFromBelow)
{
	std::vector<FInputAxisBinding>& Bindings = Component.GetAxisBindings();
	// Sized once and filled in place: the stores to the key states could otherwise alias the list's end.
	const SIZE_T Start = FrameAxes.size();
	FrameAxes.resize(Start + Bindings.size());
	FFrameAxis* Out = FrameAxes.data() + Start;
	if (CurrentComponent == FirstComponentOfFrame && !bHideFromBelow)
	{
		// The frame's only component: nothing was taken before it, nothing below it to hide from.
		for (FInputAxisBinding& Binding : Bindings)
		{
			*Out++ = {&Binding, (bGamePaused && !Binding.bExecuteWhenPaused) ? 0.f : SumAxisKeys(Binding)};
		}
		return;
	}
	for (FInputAxisBinding& Binding : Bindings)
	{
		*Out++ = {&Binding, (bGamePaused && !Binding.bExecuteWhenPaused) ? 0.f : SumAxisKeysNotTaken(Binding, bHideFromBelow)};
	}
}

// What a component took is hidden from the components below it, not from its own bindings. Keys
// need nothing here: the next component's number hides what this one took.
inline void UPlayerInput::HideConsumedFromComponentsBelow()
{
	for (FKeyEvent& Event : FrameKeyEvents)
	{
		Event.bConsumed |= std::exchange(Event.bConsumedAfterComponent, false);
	}
	for (FTouchEvent& Event : FrameTouchEvents)
	{
		Event.bConsumed |= std::exchange(Event.bConsumedAfterComponent, false);
	}
}

// Action and touch handlers in the order of their events, then every axis handler.
inline void UPlayerInput::RunHandlers()
{
	if (FramePendingEvents.size() > 1)
	{
		std::stable_sort(
			FramePendingEvents.begin(), FramePendingEvents.end(), [](const FPendingEvent& A, const FPendingEvent& B) { return A.Sequence < B.Sequence; });
	}
	for (const FPendingEvent& Event : FramePendingEvents)
	{
		if (Event.Action)
		{
			Event.Action->ActionDelegate.Execute(Event.Key);
		}
		else if (const FInputTouchHandlerSignature* Delegate = Event.Touch->TouchDelegate.GetDelegate())
		{
			Delegate->ExecuteIfBound(Event.FingerIndex, Event.Location);
		}
	}
	for (const auto& [Binding, Value] : FrameAxes)
	{
		Binding->AxisValue = Value;
		if (const FInputAxisHandlerSignature* Delegate = Binding->AxisDelegate.GetDelegate())
		{
			Delegate->ExecuteIfBound(Value);
		}
	}
}

inline void UPlayerInput::EndFrame()
{
	// A key that went up lets go of what it held before, also when no binding ran for the release
	// (paused, consumed above, no input component), so that another key can take the action.
	for (const FKeyEvent& Event : FrameKeyEvents)
	{
		if (Event.Event == IE_Released)
		{
			const FKey& Key = KeyStates[static_cast<SIZE_T>(Event.KeyIndex)].Key;
			std::erase_if(HeldPairedActions, [&](const FHeldAction& Entry) { return Entry.Key == Key && Entry.Sequence < Event.Sequence; });
		}
	}
	// Numbers count within a frame; what is still held came before every later event.
	for (FHeldAction& Held : HeldPairedActions)
	{
		Held.Sequence = 0;
	}
	NextEventSequence = 1;
	FrameKeyEvents.clear();
	FrameTouchEvents.clear();
	// The deltas given so far were this frame's; what comes now is the next one's.
	++InputFrame;
}
