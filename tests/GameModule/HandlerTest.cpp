// The character's movement, turning and head-mounted-display handlers, called directly.
#include "PlayerFixture.h"
#include "TestActors.h"
#include "UObject/Package.h"

#include <cmath>
#include <limits>

namespace
{
using Handlers = PlayerFixture;

// Lets a table row name the handler it tests, so one loop can drive several handlers through Call.
enum class EHandler
{
	MoveForward,
	MoveRight,
	TurnRate,
	LookUpRate,
};

// Calls the handler straight on the character, with no key mapping, binding or input frame in
// between, so a failure points at the handler itself.
void Call(AVeskarinCharacter* Character, EHandler Handler, float Value)
{
	switch (Handler)
	{
	case EHandler::MoveForward:
		Character->HandleMoveForward(Value);
		break;
	case EHandler::MoveRight:
		Character->HandleMoveRight(Value);
		break;
	case EHandler::TurnRate:
		Character->HandleTurnRate(Value);
		break;
	case EHandler::LookUpRate:
		Character->HandleLookUpRate(Value);
		break;
	}
}

struct FMoveCase
{
	EHandler Handler;
	float Value;
	FRotator Control;
	FVector Expected;
};

TEST_F(Handlers, MovementFollowsTheHeadingOfTheViewOnly)
{
	// Rotators are written pitch, yaw, roll. At yaw 90 forward is (0, 1, 0) and right is (-1, 0,
	// 0), while the pitch of 30 and roll of 10 leave no trace. At yaw 180 a value of -1 turns the
	// forward vector (-1, 0, 0) into (1, 0, 0).
	const FMoveCase Cases[] = {
		{EHandler::MoveForward, 1.f, FRotator(30.f, 90.f, 10.f), FVector(0.f, 1.f, 0.f)},
		{EHandler::MoveRight, -0.5f, FRotator(0.f, 0.f, 0.f), FVector(0.f, -0.5f, 0.f)},
		{EHandler::MoveRight, 1.f, FRotator(0.f, 90.f, 0.f), FVector(-1.f, 0.f, 0.f)},
		{EHandler::MoveForward, -1.f, FRotator(-60.f, 180.f, 0.f), FVector(1.f, 0.f, 0.f)},
	};
	for (const FMoveCase& Case : Cases)
	{
		Player->SetControlRotation(Case.Control);
		// Pending movement adds up between calls, so the previous row's vector is taken out first.
		Character->ConsumeMovementInputVector();
		Call(Character, Case.Handler, Case.Value);
		EXPECT_TRUE(Character->GetPendingMovementInputVector().Equals(Case.Expected, 1.e-6f)) << Case.Value << " at yaw " << Case.Control.Yaw;
	}
}

TEST_F(Handlers, ZeroOrNaNOrNoControllerMakesNoEngineCallAtAll)
{
	ACountingController* Counting = World->SpawnActor<ACountingController>();
	Counting->Possess(Character);
	// NaN compares unequal to zero, so a plain test against zero would let it through. Counting
	// the reads of the control rotation tells an early return apart from a movement that merely
	// came out as zero.
	const float Values[] = {0.f, -0.f, std::numeric_limits<float>::quiet_NaN()};
	for (const float Value : Values)
	{
		Counting->ControlRotationCalls = 0;
		Character->HandleMoveForward(Value);
		Character->HandleMoveRight(Value);
		EXPECT_EQ(Counting->ControlRotationCalls, 0) << Value;
		EXPECT_EQ(Character->GetPendingMovementInputVector(), FVector());
	}
	Character->HandleMoveForward(1.f);
	// Shows that the counter does react to a real value, which gives the zeros above their
	// meaning.
	EXPECT_EQ(Counting->ControlRotationCalls, 1);

	Counting->UnPossess();
	// The call with 1 left movement pending, which would otherwise hide whether the calls without
	// a controller added anything.
	Character->ConsumeMovementInputVector();
	Character->HandleMoveForward(1.f);
	Character->HandleMoveRight(1.f);
	EXPECT_EQ(Character->GetPendingMovementInputVector(), FVector());
}

TEST_F(Handlers, MovementIsDroppedWhileThePlayerIgnoresMoveInput)
{
	Player->SetIgnoreMoveInput(true);
	Character->HandleMoveForward(1.f);
	Character->HandleMoveRight(1.f);
	EXPECT_EQ(Character->GetPendingMovementInputVector(), FVector());
}

TEST_F(Handlers, AnyControllerMovesTheCharacter)
{
	ACountingController* Counting = World->SpawnActor<ACountingController>();
	Counting->Possess(Character);
	Character->HandleMoveForward(0.5f);
	EXPECT_TRUE(Character->GetPendingMovementInputVector().Equals(FVector(0.5f, 0.f, 0.f), 1.e-6f));
}

struct FRateCase
{
	EHandler Handler;
	float Value;
	float DeltaSeconds;
	float ExpectedYaw;
	// Both axes are checked in every row, so a turn handler that also touched the pitch would
	// fail.
	float ExpectedPitch;
};

TEST_F(Handlers, RatesScaleByTheBaseRateAndTheFrameTime)
{
	// Exact results of (value x rate) x frame time in single precision. In the last two rows that is
	// the float nearest the decimal shown; double precision, or the products in another order, give
	// the float one unit further from zero.
	const FRateCase Cases[] = {
		{EHandler::TurnRate, 1.f, 0.02f, 0.9f, 0.f},
		{EHandler::TurnRate, 0.f, 0.02f, 0.f, 0.f},
		{EHandler::LookUpRate, -1.f, 0.016f, 0.f, -0.72f},
		{EHandler::LookUpRate, 0.5f, 0.1f, 0.f, 2.25f},
		{EHandler::TurnRate, 0.31f, 1.f / 60.f, 0.2325f, 0.f},
		{EHandler::LookUpRate, -0.51f, 0.016f, 0.f, -0.3672f},
	};
	for (const FRateCase& Case : Cases)
	{
		// The handlers take the frame time from the world, so it is set directly and no tick is
		// needed. With the default rate of 45 a value of 1 over 0.02 seconds gives 0.9 degrees.
		World->DeltaTimeSeconds = Case.DeltaSeconds;
		// Rotation input accumulates until a frame applies it, so each row starts from zero.
		Player->RotationInput = FRotator();
		Call(Character, Case.Handler, Case.Value);
		EXPECT_EQ(Player->RotationInput.Yaw, Case.ExpectedYaw) << Case.Value;
		EXPECT_EQ(Player->RotationInput.Pitch, Case.ExpectedPitch) << Case.Value;
	}
	// The rate is read at every call.
	Character->BaseTurnRate = 90.f;
	World->DeltaTimeSeconds = 0.02f;
	Player->RotationInput = FRotator();
	Character->HandleTurnRate(1.f);
	EXPECT_FLOAT_EQ(Player->RotationInput.Yaw, 1.8f);
}

TEST_F(Handlers, RatesOutsideAnyWorldDoNothing)
{
	// An object made in the transient package belongs to no world, so there is no frame time to
	// read and the handlers have to return before using one.
	AVeskarinCharacter* Loose = NewObject<AVeskarinCharacter>(GetTransientPackage());
	ASSERT_EQ(Loose->GetWorld(), nullptr);
	Loose->HandleTurnRate(1.f);
	Loose->HandleLookUpRate(1.f);
	EXPECT_EQ(Player->RotationInput, FRotator());
}

TEST_F(Handlers, ResetVRResetsOrientationAndPositionWithYawZero)
{
	Character->HandleResetVR();
	ASSERT_EQ(Tracker.Resets.size(), 1u);
	EXPECT_EQ(Tracker.Resets[0].What, EOrientPositionSelector::OrientationAndPosition);
	EXPECT_EQ(Tracker.Resets[0].Yaw, 0.f);

	SetXRTrackingSystem(nullptr);
	Character->HandleResetVR(); // no display: nothing happens
	// Still the single reset from the first call.
	EXPECT_EQ(Tracker.Resets.size(), 1u);
}
}
