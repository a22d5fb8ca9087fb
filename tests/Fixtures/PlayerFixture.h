#pragma once

// A world with a local player controller whose input maps the project's eight names to keys, and
// the player character possessed by it.
#include "Components/InputComponent.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "HeadMountedDisplayFunctionLibrary.h"
#include "IXRTrackingSystem.h"
#include "UObject/CompiledInDefer.h"
#include "VeskarinCharacter.h"

#include <gtest/gtest.h>

#include <vector>

// Stands in for a head-mounted display: records each reset.
struct FRecordingTracker : IXRTrackingSystem
{
	struct FReset
	{
		EOrientPositionSelector::Type What;
		float Yaw;
	};
	std::vector<FReset> Resets;
	void ResetOrientation(float Yaw) override { Resets.push_back({EOrientPositionSelector::Orientation, Yaw}); }
	void ResetPosition() override { Resets.push_back({EOrientPositionSelector::Position, 0.f}); }
	void ResetOrientationAndPosition(float Yaw) override { Resets.push_back({EOrientPositionSelector::OrientationAndPosition, Yaw}); }
};

namespace Keys
{
inline const FKey SpaceBar(FName(TEXT("SpaceBar")));
inline const FKey Gamepad_FaceButton_Bottom(FName(TEXT("Gamepad_FaceButton_Bottom")));
inline const FKey R(FName(TEXT("R")));
inline const FKey W(FName(TEXT("W")));
inline const FKey S(FName(TEXT("S")));
inline const FKey D(FName(TEXT("D")));
inline const FKey A(FName(TEXT("A")));
inline const FKey MouseX(FName(TEXT("MouseX")));
inline const FKey MouseY(FName(TEXT("MouseY")));
inline const FKey Gamepad_RightX(FName(TEXT("Gamepad_RightX")));
inline const FKey Gamepad_RightY(FName(TEXT("Gamepad_RightY")));
}

class PlayerFixture : public testing::Test
{
protected:
	static void SetUpTestSuite() { ProcessNewlyLoadedUObjects(); }

	void SetUp() override
	{
		World = UWorld::CreateWorld(FName(TEXT("PlayerWorld")));
		Player = World->SpawnActor<APlayerController>();
		Input = NewObject<UPlayerInput>(Player);
		Player->PlayerInput = Input;
		// Scales of 1, so that the view input reads as the value the character passed on.
		Player->InputYawScale = 1.f;
		Player->InputPitchScale = 1.f;
		Input->AddActionMapping(FName(TEXT("Jump")), Keys::SpaceBar);
		Input->AddActionMapping(FName(TEXT("Jump")), Keys::Gamepad_FaceButton_Bottom);
		Input->AddActionMapping(FName(TEXT("ResetVR")), Keys::R);
		Input->AddAxisMapping(FName(TEXT("MoveForward")), Keys::W, 1.f);
		Input->AddAxisMapping(FName(TEXT("MoveForward")), Keys::S, -1.f);
		Input->AddAxisMapping(FName(TEXT("MoveRight")), Keys::D, 1.f);
		Input->AddAxisMapping(FName(TEXT("MoveRight")), Keys::A, -1.f);
		Input->AddAxisMapping(FName(TEXT("Turn")), Keys::MouseX, 1.f);
		Input->AddAxisMapping(FName(TEXT("TurnRate")), Keys::Gamepad_RightX, 1.f);
		Input->AddAxisMapping(FName(TEXT("LookUp")), Keys::MouseY, 1.f);
		Input->AddAxisMapping(FName(TEXT("LookUpRate")), Keys::Gamepad_RightY, 1.f);
		Character = World->SpawnActor<AVeskarinCharacter>(nullptr, FVector(0.f, 0.f, 96.f));
		Player->Possess(Character);
		SetXRTrackingSystem(&Tracker);
	}

	void TearDown() override
	{
		SetXRTrackingSystem(nullptr);
		World->DestroyWorld();
	}

	// Runs the player's input for one frame of DeltaTime, as the world's tick does first, and leaves
	// the movement input unconsumed by the movement component.
	void InputFrame(float DeltaTime = 1.f / 60.f)
	{
		World->DeltaTimeSeconds = DeltaTime;
		Player->PlayerTick(DeltaTime);
	}

	UWorld* World = nullptr;
	APlayerController* Player = nullptr;
	UPlayerInput* Input = nullptr;
	AVeskarinCharacter* Character = nullptr;
	FRecordingTracker Tracker;
};
