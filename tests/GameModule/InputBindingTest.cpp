// The character's input set-up, through the engine's road: possession, client restart, keys mapped
// in the player's input, and frames of input processing.
#include "ContentFixture.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "PlayerFixture.h"
#include "TestActors.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace
{
using InputSetup = PlayerFixture;

// One expected action binding. The rows are compared by index, so their order is part of the
// expectation.
struct FActionRow
{
	const TCHAR* Name;
	EInputEvent Event;
	// Jump is bound for both press and release, which makes its two bindings a pair, while ResetVR
	// has a press alone.
	bool bPaired;
};

TEST_F(InputSetup, PossessionByALocalPlayerBindsTheElevenInputs)
{
	UInputComponent* Component = Character->InputComponent;
	ASSERT_NE(Component, nullptr);
	EXPECT_EQ(Component->GetFName(), FName(TEXT("PawnInputComponent0")));
	EXPECT_EQ(Component->GetOuter(), Character);
	EXPECT_TRUE(Component->IsRegistered());

	const FActionRow Actions[] = {{TEXT("Jump"), IE_Pressed, true}, {TEXT("Jump"), IE_Released, true}, {TEXT("ResetVR"), IE_Pressed, false}};
	// The counts are asserted, not just expected, because the loops below index up to them.
	ASSERT_EQ(Component->GetActionBindings().size(), 3u);
	for (SIZE_T I = 0; I < 3; ++I)
	{
		const FInputActionBinding& Binding = Component->GetActionBindings()[I];
		EXPECT_EQ(Binding.ActionName, FName(Actions[I].Name));
		EXPECT_EQ(Binding.KeyEvent, Actions[I].Event);
		EXPECT_EQ(Binding.IsPaired(), Actions[I].bPaired);
		EXPECT_TRUE(Binding.bConsumeInput);
		EXPECT_FALSE(Binding.bExecuteWhenPaused);
		// Bound in C++ to a native delegate. Bindings that come from a content class carry a
		// dynamic delegate instead.
		EXPECT_EQ(Binding.ActionDelegate.GetBoundType(), FInputActionUnifiedDelegate::EBoundDelegate::Delegate);
	}

	const TCHAR* Axes[] = {TEXT("MoveForward"), TEXT("MoveRight"), TEXT("Turn"), TEXT("TurnRate"), TEXT("LookUp"), TEXT("LookUpRate")};
	ASSERT_EQ(Component->GetAxisBindings().size(), 6u);
	for (SIZE_T I = 0; I < 6; ++I)
	{
		const FInputAxisBinding& Binding = Component->GetAxisBindings()[I];
		EXPECT_EQ(Binding.AxisName, FName(Axes[I]));
		EXPECT_TRUE(Binding.bConsumeInput);
		EXPECT_FALSE(Binding.bExecuteWhenPaused);
		// One reference means that the binding alone holds its delegate and shares it with no
		// other binding.
		EXPECT_EQ(Binding.AxisDelegate.GetDelegateHolder().GetSharedReferenceCount(), 1);
		EXPECT_FALSE(Binding.AxisDelegate.GetDynamicDelegateHolder().IsValid());
		EXPECT_EQ(Binding.AxisValue, 0.f);
	}

	ASSERT_EQ(Component->GetTouchBindings().size(), 2u);
	EXPECT_EQ(Component->GetTouchBindings()[0].KeyEvent, IE_Pressed);
	EXPECT_EQ(Component->GetTouchBindings()[1].KeyEvent, IE_Released);
	for (const FInputTouchBinding& Binding : Component->GetTouchBindings())
	{
		EXPECT_TRUE(Binding.bConsumeInput);
		EXPECT_FALSE(Binding.bExecuteWhenPaused);
	}
}

TEST_F(InputSetup, EveryDelegateHasItsOwnNonZeroHandleAndACopyKeepsIt)
{
	UInputComponent* Component = Character->InputComponent;
	// A set drops duplicates, so reaching 3 + 6 + 2 = 11 entries proves that all handles differ.
	std::set<uint64> Handles;
	for (const FInputActionBinding& Binding : Component->GetActionBindings())
	{
		Handles.insert(Binding.ActionDelegate.GetDelegate().GetHandle().GetID());
	}
	for (const FInputAxisBinding& Binding : Component->GetAxisBindings())
	{
		Handles.insert(Binding.AxisDelegate.GetDelegate()->GetHandle().GetID());
	}
	for (const FInputTouchBinding& Binding : Component->GetTouchBindings())
	{
		Handles.insert(Binding.TouchDelegate.GetDelegate()->GetHandle().GetID());
	}
	EXPECT_EQ(Handles.size(), 11u);
	EXPECT_EQ(Handles.count(0), 0u);

	// Copying a delegate copies its handle too, so the copy still identifies the same binding.
	const FInputAxisHandlerSignature Copy = *Component->GetAxisBindings()[0].AxisDelegate.GetDelegate();
	EXPECT_EQ(Copy.GetHandle(), Component->GetAxisBindings()[0].AxisDelegate.GetDelegate()->GetHandle());
}

TEST_F(InputSetup, TheElevenBindingsAreMadeInOneOrderAcrossKinds)
{
	// Handles come from a rising counter as each binding is made, so they show the order of the
	// bindings across the three lists.
	const UInputComponent* Component = Character->InputComponent;
	const auto& Actions = Component->GetActionBindings();
	const auto& Axes = Component->GetAxisBindings();
	const auto& Touches = Component->GetTouchBindings();
	ASSERT_EQ(Actions.size(), 3u);
	ASSERT_EQ(Axes.size(), 6u);
	ASSERT_EQ(Touches.size(), 2u);
	// Filled in the expected order of creation, which is not the order of the lists: ResetVR is
	// third among the actions but is bound last, after the axes and touches.
	std::vector<uint64> Handles;
	Handles.push_back(Actions[0].ActionDelegate.GetDelegate().GetHandle().GetID()); // Jump pressed
	Handles.push_back(Actions[1].ActionDelegate.GetDelegate().GetHandle().GetID()); // Jump released
	for (const FInputAxisBinding& Binding : Axes)
	{
		Handles.push_back(Binding.AxisDelegate.GetDelegate()->GetHandle().GetID());
	}
	for (const FInputTouchBinding& Binding : Touches)
	{
		Handles.push_back(Binding.TouchDelegate.GetDelegate()->GetHandle().GetID());
	}
	Handles.push_back(Actions[2].ActionDelegate.GetDelegate().GetHandle().GetID()); // ResetVR
	for (SIZE_T I = 1; I < Handles.size(); ++I)
	{
		EXPECT_LT(Handles[I - 1], Handles[I]) << "binding " << I + 1 << " of the eleven";
	}
}

TEST_F(InputSetup, ControllersThatAreNotALocalPlayerBindNothing)
{
	AVeskarinCharacter* ByAI = World->SpawnActor<AVeskarinCharacter>();
	World->SpawnActor<ACountingController>()->Possess(ByAI);
	EXPECT_EQ(ByAI->InputComponent, nullptr);

	AVeskarinCharacter* ByRemote = World->SpawnActor<AVeskarinCharacter>();
	APlayerController* Remote = World->SpawnActor<APlayerController>();
	// Has to be set before Possess, since possession is the moment when the input component is
	// made.
	Remote->bIsLocalPlayerController = false;
	Remote->Possess(ByRemote);
	// Possession itself worked, so the missing component below comes from the controller not being
	// local.
	EXPECT_EQ(ByRemote->GetController(), Remote);
	EXPECT_EQ(ByRemote->InputComponent, nullptr);
}

TEST_F(InputSetup, RestartsBindOncePerInputComponent)
{
	UInputComponent* First = Character->InputComponent;
	// A restart with the same pawn must find the existing component and leave it alone. Binding
	// again would give twelve axes instead of six.
	Player->ClientRestart(Character);
	EXPECT_EQ(Character->InputComponent, First);
	EXPECT_EQ(First->GetAxisBindings().size(), 6u);

	Player->UnPossess();
	EXPECT_EQ(Character->InputComponent, nullptr);
	// The old component is marked for destruction but not yet collected, so the pointer can still
	// be read.
	EXPECT_TRUE(First->IsPendingKill());
	Player->Possess(Character);
	ASSERT_NE(Character->InputComponent, nullptr);
	// Possessing the pawn again makes a fresh component with a full set of bindings.
	EXPECT_NE(Character->InputComponent, First);
	EXPECT_EQ(Character->InputComponent->GetActionBindings().size(), 3u);
	EXPECT_EQ(Character->InputComponent->GetAxisBindings().size(), 6u);
	EXPECT_EQ(Character->InputComponent->GetTouchBindings().size(), 2u);

	// One press after re-possession runs one jump, and one release stops it.
	Input->InputKey(Keys::SpaceBar, IE_Pressed);
	// Key events are queued and take effect in the next input frame, so each press and release
	// needs its own.
	InputFrame();
	EXPECT_TRUE(Character->bPressedJump);
	Input->InputKey(Keys::SpaceBar, IE_Released);
	InputFrame();
	EXPECT_FALSE(Character->bPressedJump);
}

TEST_F(InputSetup, KeysAndTouchesJumpAndStop)
{
	Input->InputKey(Keys::Gamepad_FaceButton_Bottom, IE_Pressed);
	InputFrame();
	EXPECT_TRUE(Character->bPressedJump);
	Input->InputKey(Keys::Gamepad_FaceButton_Bottom, IE_Released);
	InputFrame();
	EXPECT_FALSE(Character->bPressedJump);

	// A low and a high finger index, at the origin and at an odd place, show that neither the
	// finger nor the position matters to the jump.
	const ETouchIndex::Type Fingers[] = {ETouchIndex::Touch1, ETouchIndex::Touch7};
	const FVector Places[] = {FVector(), FVector(812.f, -3.f, 0.f)};
	for (SIZE_T I = 0; I < 2; ++I)
	{
		Input->InputTouch(Fingers[I], ETouchType::Began, Places[I]);
		InputFrame();
		EXPECT_TRUE(Character->bPressedJump);
		Input->InputTouch(Fingers[I], ETouchType::Ended, Places[I]);
		InputFrame();
		EXPECT_FALSE(Character->bPressedJump);
	}
}

TEST_F(InputSetup, OnlyPressingResetVRResetsTheDisplay)
{
	Input->InputKey(Keys::R, IE_Pressed);
	InputFrame();
	ASSERT_EQ(Tracker.Resets.size(), 1u);
	EXPECT_EQ(Tracker.Resets[0].What, EOrientPositionSelector::OrientationAndPosition);
	Input->InputKey(Keys::R, IE_Released);
	InputFrame();
	// The release ran through a frame as well and added no second reset.
	EXPECT_EQ(Tracker.Resets.size(), 1u);
}

TEST_F(InputSetup, TurnPassesTheValueAndTurnRateScalesIt)
{
	const float Frame = 0.02f;
	Player->SetControlRotation(FRotator());
	Input->InputAxisDelta(Keys::MouseX, 0.5f);
	InputFrame(Frame);
	EXPECT_FLOAT_EQ(Player->GetControlRotation().Yaw, 0.5f);

	Input->InputAxis(Keys::Gamepad_RightX, 0.5f);
	InputFrame(Frame);
	// The mouse movement counted for one frame and is gone, while the stick is scaled by rate and
	// time: 0.5 + 0.5 x 45 x 0.02 = 0.95. Had the mouse value stayed, the yaw would be 1.45.
	EXPECT_NEAR(Player->GetControlRotation().Yaw, 0.5f + 0.5f * 45.f * Frame, 1.e-4f);
	// A stick keeps its last value until told otherwise, so it is centred before the pitch is
	// tested.
	Input->InputAxis(Keys::Gamepad_RightX, 0.f);

	Input->InputAxisDelta(Keys::MouseY, -2.f);
	InputFrame(Frame);
	EXPECT_FLOAT_EQ(Player->GetControlRotation().Pitch, -2.f);
	Input->InputAxis(Keys::Gamepad_RightY, 1.f);
	InputFrame(Frame);
	// The pitch goes from -2 to -2 + 45 x 0.02 = -1.1.
	EXPECT_NEAR(Player->GetControlRotation().Pitch, -2.f + 45.f * Frame, 1.e-4f);
}

TEST_F(InputSetup, HeldKeysMoveAlongTheView)
{
	Player->SetControlRotation(FRotator(-20.f, 90.f, 0.f));
	Input->InputKey(Keys::W, IE_Pressed);
	Input->InputKey(Keys::A, IE_Pressed);
	InputFrame();
	// At yaw 90 W adds forward, (0, 1, 0), and A adds minus right, (1, 0, 0). The pending sum is
	// not shortened to unit length, and the pitch of -20 plays no part.
	EXPECT_TRUE(Character->GetPendingMovementInputVector().Equals(FVector(1.f, 1.f, 0.f), 1.e-5f));
}

TEST_F(InputSetup, WhilePausedOnlyAxesRunAndTheyReadZero)
{
	// Paused before any input is given, so the press, touch and mouse events all arrive in a
	// paused frame.
	Player->SetPause(true);
	Input->InputKey(Keys::SpaceBar, IE_Pressed);
	Input->InputKey(Keys::R, IE_Pressed);
	Input->InputKey(Keys::W, IE_Pressed);
	Input->InputTouch(ETouchIndex::Touch1, ETouchType::Began, FVector());
	Input->InputAxisDelta(Keys::MouseX, 3.f);
	InputFrame();
	EXPECT_FALSE(Character->bPressedJump);
	EXPECT_TRUE(Tracker.Resets.empty());
	EXPECT_EQ(Character->GetPendingMovementInputVector(), FVector());
	EXPECT_EQ(Player->GetControlRotation().Yaw, 0.f);
	// Unpaused, the held W would give its axis 1 and the mouse would give its axis 3, so zeros
	// here mean the input was withheld from the bindings.
	for (const FInputAxisBinding& Binding : Character->InputComponent->GetAxisBindings())
	{
		EXPECT_EQ(Binding.AxisValue, 0.f);
	}

	Player->SetPause(false);
	InputFrame();
	EXPECT_TRUE(Character->GetPendingMovementInputVector().Equals(FVector(1.f, 0.f, 0.f), 1.e-5f)); // W is still held
}

TEST_F(InputSetup, ADestroyedCharacterGetsNoCallsAndReportsNothing)
{
	UInputComponent* Component = Character->InputComponent;
	// A copy of the delegate taken while the character is alive, so that it can be asked directly
	// after the character is gone.
	const FInputTouchHandlerSignature Touch = *Component->GetTouchBindings()[0].TouchDelegate.GetDelegate();
	Character->MarkPendingKill();

	Input->InputKey(Keys::SpaceBar, IE_Pressed);
	Input->InputKey(Keys::W, IE_Pressed);
	Input->InputTouch(ETouchIndex::Touch1, ETouchType::Began, FVector());
	InputFrame();
	EXPECT_FALSE(Character->bPressedJump);
	EXPECT_EQ(Character->GetPendingMovementInputVector(), FVector());
	// The delegate notices that its target is pending kill: it reports itself unbound, and running
	// it makes no call and returns false.
	EXPECT_FALSE(Touch.IsBound());
	EXPECT_FALSE(Touch.ExecuteIfBound(ETouchIndex::Touch1, FVector()));
	EXPECT_EQ(Component->GetAxisBindings().size(), 6u); // the bindings stay
}

TEST_F(InputSetup, ASteadyFrameAllocatesNothing)
{
	Input->InputKey(Keys::W, IE_Pressed);
	Input->InputAxis(Keys::Gamepad_RightX, 0.3f);
	// Warm-up frames, in which buffers and lists may still grow to the size this input needs.
	for (int32 I = 0; I < 3; ++I)
	{
		Input->InputAxisDelta(Keys::MouseX, 1.f);
		World->Tick(1.f / 60.f);
	}
	// The count belongs to this thread, so allocations made on other threads do not disturb the
	// comparison.
	const uint64 Before = FMemory::GetThreadAllocationCount();
	for (int32 I = 0; I < 10; ++I)
	{
		// Mouse movement lasts one frame, so it is given again each time to keep the measured
		// frames the same as the warm-up ones.
		Input->InputAxisDelta(Keys::MouseX, 1.f);
		World->Tick(1.f / 60.f);
	}
	EXPECT_EQ(FMemory::GetThreadAllocationCount(), Before);
}
}

namespace
{
TEST_F(InputSetup, AContentClassAddsItsOwnBindingsBehindTheCharacters)
{
	FTestContent Content;
	SetContentClassLoader(&Content);
	UClass* Hero = StaticLoadClass(AVeskarinCharacter::StaticClass(), nullptr, TEXT("/Game/Tests/HeroWithInput.HeroWithInput_C"));
	// The content object is local to this test, so the loader is cleared as soon as the class is
	// loaded and no pointer to it is left behind.
	SetContentClassLoader(nullptr);
	ASSERT_NE(Hero, nullptr);

	AVeskarinCharacter* Spawned = Cast<AVeskarinCharacter>(World->SpawnActor(Hero));
	ASSERT_NE(Spawned, nullptr);
	// Set before possession, because the flag is carried over to the input component when that is
	// created.
	Spawned->bBlockInput = true;
	Player->Possess(Spawned);
	UInputComponent* Component = Spawned->InputComponent;
	ASSERT_NE(Component, nullptr);
	EXPECT_TRUE(Component->bBlockInput);
	// Three bindings from the character come first, at 0 to 2, followed by two from the content
	// class. The order shows that the native set-up runs before the class's own bindings are
	// added.
	ASSERT_EQ(Component->GetActionBindings().size(), 5u);
	EXPECT_EQ(Component->GetActionBindings()[2].ActionName, FName(TEXT("ResetVR")));
	EXPECT_EQ(Component->GetActionBindings()[3].ActionName, FName(TEXT("Jump")));
	// The name Jump occurs twice, and the kind of delegate is what tells the content class's
	// binding from the native one.
	EXPECT_EQ(Component->GetActionBindings()[3].ActionDelegate.GetBoundType(), FInputActionUnifiedDelegate::EBoundDelegate::DynamicDelegate);
	EXPECT_EQ(Component->GetActionBindings()[4].ActionName, FName(TEXT("Wave")));
	EXPECT_EQ(Component->GetAxisBindings().size(), 6u);

	// The character's own jump still runs; the script function has nothing to run here.
	Input->InputKey(Keys::SpaceBar, IE_Pressed);
	InputFrame();
	EXPECT_TRUE(Spawned->bPressedJump);
}
}

namespace
{
TEST_F(InputSetup, AComponentAboveTakesWhatItConsumesAndBlockingCutsOffThePawn)
{
	// Serves as a target for the upper component's binding and is possessed by nobody, so a jump
	// on it can come from that component alone.
	AVeskarinCharacter* Other = World->SpawnActor<AVeskarinCharacter>();
	UInputComponent* Above = NewObject<UInputComponent>(Other);
	Above->BindAction(FName(TEXT("Jump")), IE_Pressed, Other, &ACharacter::Jump);
	// The component pushed last is asked first, which places it above the pawn's own component.
	Player->PushInputComponent(Above);

	Input->InputKey(Keys::SpaceBar, IE_Pressed);
	InputFrame();
	EXPECT_TRUE(Other->bPressedJump);
	// The upper binding consumed the key, so the pawn's Jump binding never saw the press.
	EXPECT_FALSE(Character->bPressedJump);

	// The upper component has no binding for W, so without blocking the key passes through to the
	// pawn.
	Input->InputKey(Keys::W, IE_Pressed);
	InputFrame();
	EXPECT_NE(Character->GetPendingMovementInputVector(), FVector());

	// Takes out the movement of the last frame. W stays held, so any new movement would show that
	// blocking had failed.
	Character->ConsumeMovementInputVector();
	Above->bBlockInput = true;
	InputFrame();
	EXPECT_EQ(Character->GetPendingMovementInputVector(), FVector());
	EXPECT_TRUE(Player->PopInputComponent(Above));
}

// The keys an axis above reads are hidden from the pawn's axes in every frame it takes them, and
// only in those: letting the input through, or leaving the stack, gives them back.
TEST_F(InputSetup, AnAxisAboveTakesItsKeysFromThePawnFrameByFrame)
{
	AVeskarinCharacter* Other = World->SpawnActor<AVeskarinCharacter>();
	UInputComponent* Above = NewObject<UInputComponent>(Other);
	// The returned reference points to the binding kept in the component, so changing it later
	// changes the live binding. No other axis is bound to this component while the reference is in
	// use, as adding one could move the stored bindings.
	FInputAxisBinding& Taking = Above->BindAxis(FName(TEXT("MoveForward")), Other, &AVeskarinCharacter::HandleMoveForward);
	Player->PushInputComponent(Above);
	Input->InputKey(Keys::W, IE_Pressed);
	const FVector Forward(1.f, 0.f, 0.f);
	// Two frames, because the keys have to be hidden again in each one and a single frame would
	// not show that.
	for (int32 Frame = 0; Frame < 2; ++Frame)
	{
		InputFrame();
		EXPECT_EQ(Taking.AxisValue, 1.f) << Frame;
		// Consuming returns the pending vector and empties it, so each frame is judged alone.
		EXPECT_EQ(Character->ConsumeMovementInputVector(), FVector()) << Frame;
	}
	Taking.bConsumeInput = false;
	InputFrame();
	EXPECT_EQ(Taking.AxisValue, 1.f);
	// With consuming switched off, both components read the same key in the same frame.
	EXPECT_TRUE(Character->ConsumeMovementInputVector().Equals(Forward, 1.e-5f));
	Taking.bConsumeInput = true;
	ASSERT_TRUE(Player->PopInputComponent(Above));
	InputFrame();
	EXPECT_TRUE(Character->ConsumeMovementInputVector().Equals(Forward, 1.e-5f));
}

// Mappings count from the next frame, whether added through the player input, appended to its lists
// (as the input settings do) or changed in place and announced.
TEST_F(InputSetup, MappingsChangedBetweenFramesCountFromTheNextFrame)
{
	const FKey LeftY(FName(TEXT("Gamepad_LeftY")));
	const FKey LeftX(FName(TEXT("Gamepad_LeftX")));
	const FKey Special(FName(TEXT("Gamepad_Special_Right")));
	Input->InputAxis(LeftY, 0.5f);
	Input->InputAxis(LeftX, 0.25f);
	InputFrame();
	// The sticks have values but no mapping yet, so they move nothing.
	EXPECT_EQ(Character->ConsumeMovementInputVector(), FVector());

	Input->AddAxisMapping(FName(TEXT("MoveForward")), LeftY, 1.f);
	InputFrame();
	EXPECT_TRUE(Character->ConsumeMovementInputVector().Equals(FVector(0.5f, 0.f, 0.f), 1.e-5f));

	// Written straight to the list, past AddAxisMapping and with no announcement, and still picked
	// up by the next frame.
	Input->AxisMappings.push_back({FName(TEXT("MoveRight")), LeftX, 1.f});
	Input->ActionMappings.push_back({FName(TEXT("Jump")), Special});
	Input->InputKey(Special, IE_Pressed);
	InputFrame();
	// The view is at yaw 0, so MoveForward lands on X with 0.5 and MoveRight on Y with 0.25. The
	// stick values were given once, frames ago, and still hold.
	EXPECT_TRUE(Character->ConsumeMovementInputVector().Equals(FVector(0.5f, 0.25f, 0.f), 1.e-5f));
	EXPECT_TRUE(Character->bPressedJump);

	// An in-place change adds no entry to the list, so the key maps are rebuilt by request. The
	// stick at 0.25 then gives 0.25 x -2 = -0.5.
	Input->AxisMappings.back().Scale = -2.f;
	Input->ForceRebuildingKeyMaps();
	InputFrame();
	EXPECT_TRUE(Character->ConsumeMovementInputVector().Equals(FVector(0.5f, -0.5f, 0.f), 1.e-5f));
}

// Hundreds of keys, some given values before any mapping named them: each key keeps its own value
// and counts only for the axes it is mapped to.
TEST_F(InputSetup, AmongManyKeysEachCountsForItsOwnAxes)
{
	const auto Extra = [](int32 Number) { return FKey(FName(TEXT("ExtraKey"), Number)); };
	Input->InputAxis(Extra(150), 1.f);
	// Never mapped to a movement axis. If its 4 turned up in the result, key values would have
	// been mixed up.
	Input->InputAxis(Extra(151), 4.f);
	for (int32 Number = 1; Number <= 300; ++Number)
	{
		// Each of the 300 keys gets an axis that nothing is bound to. Keys 150 and 299 receive a
		// second mapping below, so one key feeds two axes.
		Input->AddAxisMapping(FName(TEXT("UnboundAxis"), Number), Extra(Number), 1.f);
	}
	Input->AddAxisMapping(FName(TEXT("MoveForward")), Extra(150), 0.5f);
	Input->AddAxisMapping(FName(TEXT("MoveRight")), Extra(299), 1.f);
	Input->InputAxis(Extra(299), 0.25f);
	InputFrame();
	// Key 150 gives 1 x 0.5 forward and key 299 gives 0.25 x 1 to the right.
	EXPECT_TRUE(Character->ConsumeMovementInputVector().Equals(FVector(0.5f, 0.25f, 0.f), 1.e-5f));
}
}

namespace
{
// The player's pawn is a character that logs the calls reaching its jump and view overrides.
class InputDispatch : public PlayerFixture
{
protected:
	void SetUp() override
	{
		// The base set-up comes first, since it provides the world and the player used below.
		// Possessing the recording character then replaces the fixture's pawn.
		PlayerFixture::SetUp();
		Recording = World->SpawnActor<ARecordingCharacter>(nullptr, FVector(0.f, 0.f, 96.f));
		Player->Possess(Recording);
	}

	// Runs one frame of input and returns the calls that it made.
	std::vector<FRecordedCall> Frame()
	{
		// Calls logged by set-up or by earlier frames are dropped, so the result covers this frame
		// alone.
		Recording->Calls.clear();
		InputFrame(0.02f);
		return Recording->Calls;
	}

	ARecordingCharacter* Recording = nullptr;
};

using ECall = FRecordedCall::EKind;

// Every frame ends with the four view axes in binding order: "Turn", "TurnRate" (through the rate
// handler), "LookUp", "LookUpRate"; here only "Turn" has input.
std::vector<FRecordedCall> Then(std::vector<FRecordedCall> Calls, float Turn = 0.f)
{
	// The axis calls go behind the expected ones because actions and touches run before axes. Idle
	// axes are still called with 0, so their entries belong in every expected list.
	Calls.insert(Calls.end(), {{ECall::Yaw, Turn}, {ECall::Yaw, 0.f}, {ECall::Pitch, 0.f}, {ECall::Pitch, 0.f}});
	return Calls;
}

TEST_F(InputDispatch, JumpTouchAndViewBindingsReachADerivedCharactersOverrides)
{
	Input->InputKey(Keys::SpaceBar, IE_Pressed);
	EXPECT_EQ(Frame(), Then({{ECall::Jump}}));
	Input->InputKey(Keys::SpaceBar, IE_Released);
	EXPECT_EQ(Frame(), Then({{ECall::StopJumping}}));
	Input->InputTouch(ETouchIndex::Touch2, ETouchType::Began, FVector(5.f, 6.f, 0.f));
	EXPECT_EQ(Frame(), Then({{ECall::Jump}}));
	Input->InputTouch(ETouchIndex::Touch2, ETouchType::Ended, FVector(5.f, 6.f, 0.f));
	EXPECT_EQ(Frame(), Then({{ECall::StopJumping}}));
	Input->InputAxisDelta(Keys::MouseX, 0.25f);
	// No action or touch took place, so the frame consists of the four view calls, with the mouse
	// value passed on unscaled.
	EXPECT_EQ(Frame(), Then({}, 0.25f));
	EXPECT_EQ(Recording->InputComponent->GetAxisBindings().size(), 6u);
}

TEST_F(InputDispatch, ActionsAndTouchesRunInTheOrderOfTheirEventsBeforeEveryAxis)
{
	// Given first but expected last: the order between kinds of input does not follow the order in
	// which they arrived.
	Input->InputAxisDelta(Keys::MouseX, 0.5f);
	Input->InputTouch(ETouchIndex::Touch1, ETouchType::Ended, FVector());
	Input->InputKey(Keys::SpaceBar, IE_Pressed);
	// Between the touch and the key the order of arrival does count: the lifted finger stops the
	// jump, then the key starts one.
	EXPECT_EQ(Frame(), Then({{ECall::StopJumping}, {ECall::Jump}}, 0.5f));
	EXPECT_TRUE(Recording->bPressedJump);

	Input->InputKey(Keys::SpaceBar, IE_Released);
	Input->InputTouch(ETouchIndex::Touch1, ETouchType::Began, FVector());
	// The kinds are swapped compared with the frame before, yet the log is the same, so neither
	// touches nor actions have a fixed precedence. The jump comes last and leaves bPressedJump
	// set.
	EXPECT_EQ(Frame(), Then({{ECall::StopJumping}, {ECall::Jump}}));
	EXPECT_TRUE(Recording->bPressedJump);
}

// --- A paired action's hold ends with its key ---------------------------------------------------

template <typename Row>
std::string RowName(const testing::TestParamInfo<Row>& Info)
{
	// Becomes the suffix of the test's name, so row names are limited to letters, digits and
	// underscores, as GoogleTest requires.
	return Info.param.Name;
}

const FKey Gamepad_LeftX(FName(TEXT("Gamepad_LeftX")));

struct FHeldKeyRow
{
	const char* Name;
	// What happens between holding SpaceBar and its release, and what undoes it after the release.
	void (*While)(APlayerController& Player, AVeskarinCharacter& Character);
	// Called once the release has been through a frame, so the release itself meets the disturbed
	// state and not the restored one.
	void (*After)(APlayerController& Player, AVeskarinCharacter& Character);
};

// GoogleTest finds this overload by argument type and prints the row's name where it would
// otherwise dump raw bytes.
void PrintTo(const FHeldKeyRow& Row, std::ostream* Out)
{
	*Out << Row.Name;
}

class HeldInput : public PlayerFixture, public testing::WithParamInterface<FHeldKeyRow>
{
};

// A release that no binding could run (paused, no input component, its component destroyed)
// used to leave the pair with SpaceBar, so the gamepad's button was ignored for good.
TEST_P(HeldInput, ReleasingTheKeyFreesThePairForAnotherKey)
{
	Input->InputKey(Keys::SpaceBar, IE_Pressed);
	InputFrame();
	ASSERT_TRUE(Character->bPressedJump);
	// Takes effect while SpaceBar is still down and holds the jump pair.
	GetParam().While(*Player, *Character);
	Input->InputKey(Keys::SpaceBar, IE_Released);
	InputFrame();
	GetParam().After(*Player, *Character);
	InputFrame();

	// Repeated presses show that the pair is freed by each release and not just handed over once.
	for (int32 Press = 0; Press < 3; ++Press)
	{
		Input->InputKey(Keys::Gamepad_FaceButton_Bottom, IE_Pressed);
		InputFrame();
		EXPECT_TRUE(Character->bPressedJump) << "press " << Press;
		Input->InputKey(Keys::Gamepad_FaceButton_Bottom, IE_Released);
		InputFrame();
		EXPECT_FALSE(Character->bPressedJump) << "release " << Press;
	}
}

// The lambdas capture nothing and so convert to the row's function pointers. Each After undoes its
// While: unpausing, or possessing the character again, which also replaces a destroyed input
// component.
INSTANTIATE_TEST_SUITE_P(Releases, HeldInput,
	testing::Values(FHeldKeyRow{"WhilePaused", [](APlayerController& Player, AVeskarinCharacter&) { Player.SetPause(true); },
						[](APlayerController& Player, AVeskarinCharacter&) { Player.SetPause(false); }},
		FHeldKeyRow{"WhileUnpossessed", [](APlayerController& Player, AVeskarinCharacter&) { Player.UnPossess(); },
			[](APlayerController& Player, AVeskarinCharacter& Character) { Player.Possess(&Character); }},
		FHeldKeyRow{"AfterItsComponentWasDestroyed", [](APlayerController&, AVeskarinCharacter& Character) { Character.InputComponent->DestroyComponent(); },
			[](APlayerController& Player, AVeskarinCharacter& Character) { Player.Possess(&Character); }}),
	RowName<FHeldKeyRow>);

// Within one frame the hold follows the keys in the order they went down and up: a tap and then
// a press leave the pair with the key pressed last, whose release then stops the jump.
TEST_F(InputSetup, APairsHoldFollowsTheKeysInTheOrderOfTheFrame)
{
	// The last press comes once from the same key and once from the gamepad, so the pair is tested
	// both for being taken again and for passing to another key.
	for (const FKey& Second : {Keys::SpaceBar, Keys::Gamepad_FaceButton_Bottom})
	{
		Input->InputKey(Keys::SpaceBar, IE_Pressed);
		Input->InputKey(Keys::SpaceBar, IE_Released);
		// All three events fall into one frame. Had the pair stayed with SpaceBar after its
		// release, the gamepad's press would be ignored.
		Input->InputKey(Second, IE_Pressed);
		InputFrame();
		EXPECT_TRUE(Character->bPressedJump) << Second.GetFName().ToString().ToUtf8();
		Input->InputKey(Second, IE_Released);
		InputFrame();
		EXPECT_FALSE(Character->bPressedJump) << Second.GetFName().ToString().ToUtf8();
	}
}

// --- View input beyond the float range ----------------------------------------------------------

struct FOverflowRow
{
	const char* Name;
	float DeltaTime;
	// Supplies the extreme input, and may also change the player's settings or mappings for the
	// row.
	void (*Give)(UPlayerInput& Input, APlayerController& Player);
};

void PrintTo(const FOverflowRow& Row, std::ostream* Out)
{
	*Out << Row.Name;
}

class OverflowingViewInput : public PlayerFixture, public testing::WithParamInterface<FOverflowRow>
{
};

// Finite values whose product or sum is beyond the float range used to make the view NaN for good.
TEST_P(OverflowingViewInput, LeavesTheViewFiniteTurningAndWalking)
{
	const FOverflowRow& Row = GetParam();
	Player->SetControlRotation(FRotator(10.f, 30.f, 0.f));
	Row.Give(*Input, *Player);
	InputFrame(Row.DeltaTime);
	const FRotator View = Player->GetControlRotation();
	// Asserted, because the checks below compute with this view and a NaN would make them
	// meaningless.
	ASSERT_TRUE(std::isfinite(View.Pitch) && std::isfinite(View.Yaw) && std::isfinite(View.Roll)) << View.Pitch << " " << View.Yaw;

	for (const FKey& Key : {Keys::MouseX, Keys::MouseY, Keys::Gamepad_RightX, Keys::Gamepad_RightY, Gamepad_LeftX})
	{
		// These keys hold their values between frames, so they are zeroed to leave the next frame
		// with the new mouse movement alone.
		Input->InputAxis(Key, 0.f);
	}
	// One row raises the scale to 2.5, which would turn the movement of 2 below into 5.
	Player->InputYawScale = 1.f;
	Input->InputAxisDelta(Keys::MouseX, 2.f);
	Input->InputKey(Keys::W, IE_Pressed);
	InputFrame();
	// The difference is normalised because the yaw may wrap: from 359 to 1 it is -358, which
	// normalises to 2.
	EXPECT_NEAR(FRotator::NormalizeAxis(Player->GetControlRotation().Yaw - View.Yaw), 2.f, 1.e-3f);
	// The frame's movement follows the view as it was before the frame's turn.
	const float Radians = View.Yaw * 3.14159265f / 180.f;
	EXPECT_TRUE(Character->GetPendingMovementInputVector().Equals(FVector(std::cos(Radians), std::sin(Radians), 0.f), 1.e-4f))
		<< Character->GetPendingMovementInputVector().X << " " << Character->GetPendingMovementInputVector().Y;
}

// The largest float is about 3.4e38. A stick at 1e37 times the rate of 45 gives 4.5e38, which is
// out of range before the frame time of 1/60 could bring it back.
INSTANTIATE_TEST_SUITE_P(Inputs, OverflowingViewInput,
	testing::Values(FOverflowRow{"MouseTimesTheYawScale", 1.f / 60.f,
						[](UPlayerInput& Input, APlayerController& Player) {
							Player.InputYawScale = 2.5f;
							// 3e38 x 2.5 = 7.5e38, beyond the range although both factors are
							// finite.
							Input.InputAxisDelta(Keys::MouseX, 3.e38f);
						}},
		FOverflowRow{"StickTimesTheTurnRate", 1.f / 60.f, [](UPlayerInput& Input, APlayerController&) { Input.InputAxis(Keys::Gamepad_RightX, 1.e37f); }},
		FOverflowRow{"StickTimesTheLookUpRate", 1.f / 60.f, [](UPlayerInput& Input, APlayerController&) { Input.InputAxis(Keys::Gamepad_RightY, -1.e37f); }},
		FOverflowRow{"KeyTimesItsMappingScale", 1.f / 60.f,
			[](UPlayerInput& Input, APlayerController&) {
				Input.AddAxisMapping(FName(TEXT("LookUp")), Gamepad_LeftX, 3.e38f);
				// The key's value of 2 times the mapping's scale of 3e38 gives 6e38, so the
				// overflow already happens while the axis value is worked out.
				Input.InputAxis(Gamepad_LeftX, 2.f);
			}},
		// Each finite on its own: the frame's yaw input is their sum.
		FOverflowRow{"TurnAndTurnRateTogether", 1.f,
			[](UPlayerInput& Input, APlayerController&) {
				Input.InputAxisDelta(Keys::MouseX, 3.e38f);
				// 7e36 x 45 = 3.15e38 still fits, and the frame time of 1 leaves it unchanged.
				// Added to the mouse's 3e38 it makes 6.15e38, which does not fit.
				Input.InputAxis(Keys::Gamepad_RightX, 7.e36f);
			}}),
	RowName<FOverflowRow>);
}
