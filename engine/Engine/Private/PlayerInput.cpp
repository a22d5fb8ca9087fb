#include "GameFramework/PlayerInput.h"

#include <algorithm>
#include <utility>

UPlayerInput::UPlayerInput(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
{
}

UPlayerInput::FKeyState& UPlayerInput::GetKeyState(const FKey& Key)
{
	for (FKeyState& State : KeyStates)
	{
		if (State.Key == Key)
		{
			return State;
		}
	}
	KeyStates.push_back(FKeyState{Key});
	return KeyStates.back();
}

void UPlayerInput::InputKey(FKey Key, EInputEvent Event)
{
	FKeyState& State = GetKeyState(Key);
	if (Event == IE_Pressed)
	{
		State.bDown = true;
	}
	else if (Event == IE_Released)
	{
		State.bDown = false;
	}
	FrameKeyEvents.push_back({Key, Event, NextEventSequence++});
}

void UPlayerInput::InputAxis(FKey Key, float Value)
{
	GetKeyState(Key).Value = Value;
}

void UPlayerInput::InputAxisDelta(FKey Key, float Delta)
{
	GetKeyState(Key).FrameDelta += Delta;
}

void UPlayerInput::InputTouch(ETouchIndex::Type FingerIndex, ETouchType Type, const FVector& Location)
{
	if (Type == ETouchType::Began || Type == ETouchType::Ended)
	{
		FrameTouchEvents.push_back({FingerIndex, Type == ETouchType::Began ? IE_Pressed : IE_Released, Location, NextEventSequence++});
	}
}

float UPlayerInput::GetAxisValue(const FInputAxisBinding& Binding, bool bConsume)
{
	float Value = 0.f;
	for (const FInputAxisKeyMapping& Mapping : AxisMappings)
	{
		if (Mapping.AxisName != Binding.AxisName)
		{
			continue;
		}
		FKeyState& State = GetKeyState(Mapping.Key);
		if (State.bConsumed)
		{
			continue;
		}
		const float KeyValue = (State.bDown ? 1.f : 0.f) + State.Value + State.FrameDelta;
		Value += KeyValue * Mapping.Scale;
		if (bConsume)
		{
			State.bConsumedAfterComponent = true;
		}
	}
	return Value;
}

void UPlayerInput::ProcessInputStack(const std::vector<UInputComponent*>& InputStack, float DeltaTime, bool bGamePaused)
{
	(void)DeltaTime;
	// What runs this frame: action and touch handlers in the order of their events, then axes.
	std::vector<FPendingEvent>& Events = FramePendingEvents;
	std::vector<std::pair<FInputAxisBinding*, float>>& Axes = FrameAxes;
	Events.clear();
	Axes.clear();

	for (auto It = InputStack.rbegin(); It != InputStack.rend(); ++It)
	{
		UInputComponent* Component = *It;
		if (!Component || Component->IsPendingKill())
		{
			continue;
		}
		// Events outer, so that the holds of paired actions change in the order the keys did.
		for (FKeyEvent& Event : FrameKeyEvents)
		{
			for (const FInputActionBinding& Binding : Component->GetActionBindings())
			{
				if (Event.bConsumed || Event.Event != Binding.KeyEvent)
				{
					continue;
				}
				const bool bMapped = std::any_of(ActionMappings.begin(), ActionMappings.end(),
					[&](const FInputActionKeyMapping& Mapping) { return Mapping.ActionName == Binding.ActionName && Mapping.Key == Event.Key; });
				if (!bMapped || (bGamePaused && !Binding.bExecuteWhenPaused))
				{
					continue;
				}
				if (Binding.IsPaired())
				{
					// One key at a time holds a paired action: its press takes it, its release frees it.
					auto Held = std::find_if(HeldPairedActions.begin(), HeldPairedActions.end(), [&](const FHeldAction& Entry) { return Entry.ActionName == Binding.ActionName; });
					if (Event.Event == IE_Pressed)
					{
						if (Held != HeldPairedActions.end() && !(Held->Key == Event.Key))
						{
							continue;
						}
						if (Held == HeldPairedActions.end())
						{
							HeldPairedActions.push_back({Binding.ActionName, Event.Key, Event.Sequence});
						}
					}
					else if (Event.Event == IE_Released)
					{
						if (Held == HeldPairedActions.end() || !(Held->Key == Event.Key))
						{
							continue;
						}
						HeldPairedActions.erase(Held);
					}
				}
				Events.push_back({Event.Sequence, &Binding, nullptr, Event.Key, ETouchIndex::Touch1, FVector()});
				if (Binding.bConsumeInput)
				{
					Event.bConsumedAfterComponent = true;
				}
			}
		}
		for (const FInputTouchBinding& Binding : Component->GetTouchBindings())
		{
			for (FTouchEvent& Event : FrameTouchEvents)
			{
				if (Event.bConsumed || Event.Event != Binding.KeyEvent || (bGamePaused && !Binding.bExecuteWhenPaused))
				{
					continue;
				}
				Events.push_back({Event.Sequence, nullptr, &Binding, FKey(), Event.FingerIndex, Event.Location});
				if (Binding.bConsumeInput)
				{
					Event.bConsumedAfterComponent = true;
				}
			}
		}
		for (FInputAxisBinding& Binding : Component->GetAxisBindings())
		{
			const float Value = (bGamePaused && !Binding.bExecuteWhenPaused) ? 0.f : GetAxisValue(Binding, Binding.bConsumeInput);
			Axes.emplace_back(&Binding, Value);
		}
		// What this component took is hidden from the components below it, not from its own bindings.
		for (FKeyEvent& Event : FrameKeyEvents)
		{
			Event.bConsumed |= std::exchange(Event.bConsumedAfterComponent, false);
		}
		for (FTouchEvent& Event : FrameTouchEvents)
		{
			Event.bConsumed |= std::exchange(Event.bConsumedAfterComponent, false);
		}
		for (FKeyState& State : KeyStates)
		{
			State.bConsumed |= std::exchange(State.bConsumedAfterComponent, false);
		}
		if (Component->bBlockInput)
		{
			break;
		}
	}

	std::stable_sort(Events.begin(), Events.end(), [](const FPendingEvent& A, const FPendingEvent& B) { return A.Sequence < B.Sequence; });
	for (const FPendingEvent& Event : Events)
	{
		if (Event.Action)
		{
			Event.Action->ActionDelegate.Execute(Event.Key);
			continue;
		}
		const FInputTouchHandlerSignature* Delegate = Event.Touch->TouchDelegate.GetDelegate();
		if (Delegate && Delegate->IsBound())
		{
			Delegate->Execute(Event.FingerIndex, Event.Location);
		}
	}
	for (auto& [Binding, Value] : Axes)
	{
		Binding->AxisValue = Value;
		const FInputAxisHandlerSignature* Delegate = Binding->AxisDelegate.GetDelegate();
		if (Delegate && Delegate->IsBound())
		{
			Delegate->Execute(Value);
		}
	}

	// A key that went up lets go of what it held before, also when no binding ran for the release
	// (paused, consumed above, no input component), so that another key can take the action.
	for (const FKeyEvent& Event : FrameKeyEvents)
	{
		if (Event.Event == IE_Released)
		{
			std::erase_if(HeldPairedActions, [&](const FHeldAction& Entry) { return Entry.Key == Event.Key && Entry.Sequence < Event.Sequence; });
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
	for (FKeyState& State : KeyStates)
	{
		State.FrameDelta = 0.f;
		State.bConsumed = false;
	}
}
