// What does one frame of the player's input cost, and what does each axis handler cost, against
// baselines that do the same arithmetic inline? Each engine path runs next to its baseline in the
// same run; "allocs" is the engine allocator's count per iteration of the calling thread (0 in a
// steady frame).
#include "Components/InputComponent.h"
#include "Engine/PackagedContent.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "HAL/EngineMemory.h"
#include "Math/Rotator.h"
#include "UObject/CompiledInDefer.h"
#include "UObject/UObjectGlobals.h"
#include "VeskarinCharacter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr float FrameSeconds = 1.f / 60.f;
// Held deflections of the right stick and the mouse movement of every frame.
constexpr float StickX = 0.5f;
constexpr float StickY = 0.3f;
constexpr float MouseDeltaX = 0.25f;
constexpr float MouseDeltaY = -0.125f;
// Frames run before measuring, so that the input's per-frame buffers and key states exist.
constexpr int WarmUpFrames = 8;

// The baselines read their inputs anew each iteration, as the engine reads its state. The inputs
// are volatile: the compiler must store them and load them each time, where an optimisation
// barrier on a freshly initialised local can let it drop the store and read stale stack.

// A world with a local player controller whose input maps the project's names to keys, and the
// player character possessed by it (so bound to its eleven inputs).
struct FInputRig
{
	const FKey SpaceBar{FName(TEXT("SpaceBar"))};
	const FKey FaceButtonBottom{FName(TEXT("Gamepad_FaceButton_Bottom"))};
	const FKey R{FName(TEXT("R"))};
	const FKey W{FName(TEXT("W"))};
	const FKey S{FName(TEXT("S"))};
	const FKey D{FName(TEXT("D"))};
	const FKey A{FName(TEXT("A"))};
	const FKey MouseX{FName(TEXT("MouseX"))};
	const FKey MouseY{FName(TEXT("MouseY"))};
	const FKey RightX{FName(TEXT("Gamepad_RightX"))};
	const FKey RightY{FName(TEXT("Gamepad_RightY"))};

	UWorld* World = nullptr;
	APlayerController* Player = nullptr;
	UPlayerInput* Input = nullptr;
	AVeskarinCharacter* Character = nullptr;

	FInputRig()
	{
		World = UWorld::CreateWorld(FName(TEXT("BenchWorld")));
		World->DeltaTimeSeconds = FrameSeconds;
		Player = World->SpawnActor<APlayerController>();
		Input = NewObject<UPlayerInput>(Player);
		Player->PlayerInput = Input;
		Input->AddActionMapping(FName(TEXT("Jump")), SpaceBar);
		Input->AddActionMapping(FName(TEXT("Jump")), FaceButtonBottom);
		Input->AddActionMapping(FName(TEXT("ResetVR")), R);
		Input->AddAxisMapping(FName(TEXT("MoveForward")), W, 1.f);
		Input->AddAxisMapping(FName(TEXT("MoveForward")), S, -1.f);
		Input->AddAxisMapping(FName(TEXT("MoveRight")), D, 1.f);
		Input->AddAxisMapping(FName(TEXT("MoveRight")), A, -1.f);
		Input->AddAxisMapping(FName(TEXT("Turn")), MouseX, 1.f);
		Input->AddAxisMapping(FName(TEXT("TurnRate")), RightX, 1.f);
		Input->AddAxisMapping(FName(TEXT("LookUp")), MouseY, 1.f);
		Input->AddAxisMapping(FName(TEXT("LookUpRate")), RightY, 1.f);
		Character = World->SpawnActor<AVeskarinCharacter>(nullptr, FVector(0.f, 0.f, 96.f));
		Player->Possess(Character);
		// A heading off the axes, so that the directions are not trivial.
		Player->SetControlRotation(FRotator(-10.f, 30.f, 0.f));
	}

	~FInputRig() { World->DestroyWorld(); }

	FInputRig(const FInputRig&) = delete;
	FInputRig& operator=(const FInputRig&) = delete;
};

// Runs Step a few times to warm up, then once per iteration, and reports the engine allocations
// per iteration of the measured loop.
template <class FStep>
void Measure(benchmark::State& State, FStep&& Step)
{
	for (int I = 0; I < WarmUpFrames; ++I)
	{
		Step();
	}
	const uint64 Before = FMemory::GetThreadAllocationCount();
	for (auto _ : State)
	{
		Step();
	}
	const uint64 Allocations = FMemory::GetThreadAllocationCount() - Before;
	State.counters["allocs"] = benchmark::Counter(static_cast<double>(Allocations), benchmark::Counter::kAvgIterations);
}

// One frame: W and D held, both stick axes deflected, the mouse moved; the controller's tick
// processes the input stack, runs the handlers and updates the view rotation.
void InputFrame_Engine(benchmark::State& State)
{
	FInputRig Rig;
	Rig.Input->InputKey(Rig.W, IE_Pressed);
	Rig.Input->InputKey(Rig.D, IE_Pressed);
	Rig.Input->InputAxis(Rig.RightX, StickX);
	Rig.Input->InputAxis(Rig.RightY, StickY);
	Measure(State, [&] {
		Rig.Input->InputAxisDelta(Rig.MouseX, MouseDeltaX);
		Rig.Input->InputAxisDelta(Rig.MouseY, MouseDeltaY);
		Rig.Player->PlayerTick(FrameSeconds);
		// The movement component would take this each frame.
		benchmark::DoNotOptimize(Rig.Character->ConsumeMovementInputVector());
	});
}

// The same frame inline: the six axis values from the key values and mapping scales, the heading's
// forward and right directions, the movement and view input, and the view rotation's update.
void InputFrame_Baseline(benchmark::State& State)
{
	FInputRig Rig;
	struct FKeyValues
	{
		float W = 1.f, S = 0.f, D = 1.f, A = 0.f, RightX = StickX, RightY = StickY;
	};
	struct FScales
	{
		float W = 1.f, S = -1.f, D = 1.f, A = -1.f, MouseX = 1.f, RightX = 1.f, MouseY = 1.f, RightY = 1.f;
	};
	volatile FKeyValues Keys;
	volatile FScales Scales;
	volatile float MouseX = MouseDeltaX;
	volatile float MouseY = MouseDeltaY;
	const float BaseTurnRate = Rig.Character->BaseTurnRate;
	const float BaseLookUpRate = Rig.Character->BaseLookUpRate;
	const float YawScale = Rig.Player->InputYawScale;
	const float PitchScale = Rig.Player->InputPitchScale;
	FRotator View = Rig.Player->GetControlRotation();
	Measure(State, [&] {
		const float Forward = Keys.W * Scales.W + Keys.S * Scales.S;
		const float Right = Keys.D * Scales.D + Keys.A * Scales.A;
		const float Turn = MouseX * Scales.MouseX;
		const float TurnRate = Keys.RightX * Scales.RightX;
		const float LookUp = MouseY * Scales.MouseY;
		const float LookUpRate = Keys.RightY * Scales.RightY;

		// In double precision, as the engine's rotation matrix does.
		const double Radians = static_cast<double>(View.Yaw) * (std::numbers::pi / 180.0);
		const float SinYaw = static_cast<float>(std::sin(Radians));
		const float CosYaw = static_cast<float>(std::cos(Radians));
		FVector Movement;
		Movement += FVector(CosYaw, SinYaw, 0.f) * Forward;
		Movement += FVector(-SinYaw, CosYaw, 0.f) * Right;

		float YawInput = Turn * YawScale;
		YawInput += TurnRate * BaseTurnRate * FrameSeconds * YawScale;
		float PitchInput = LookUp * PitchScale;
		PitchInput += LookUpRate * BaseLookUpRate * FrameSeconds * PitchScale;
		View.Yaw = FRotator::ClampAxis(View.Yaw + YawInput);
		View.Pitch = std::clamp(FRotator::NormalizeAxis(View.Pitch + PitchInput), -89.9f, 89.9f);
		View.Roll = FRotator::NormalizeAxis(View.Roll);

		benchmark::DoNotOptimize(Movement);
		benchmark::DoNotOptimize(View);
		// The same consuming call as the engine path.
		benchmark::DoNotOptimize(Rig.Character->ConsumeMovementInputVector());
	});
}

constexpr float MoveValue = 0.75f;
constexpr float RateValue = 0.6f;

// The movement handlers: range(0) is the view axis, 1 forward (HandleMoveForward), 2 right (HandleMoveRight).
void Move_Engine(benchmark::State& State)
{
	FInputRig Rig;
	const bool bForward = State.range(0) == EAxis::X;
	Measure(State, [&] {
		if (bForward)
		{
			Rig.Character->HandleMoveForward(MoveValue);
		}
		else
		{
			Rig.Character->HandleMoveRight(MoveValue);
		}
		benchmark::DoNotOptimize(Rig.Character->ConsumeMovementInputVector());
	});
}

// A rotator of the heading only, its axis scaled by the value, added to a local.
void Move_Baseline(benchmark::State& State)
{
	FInputRig Rig;
	const EAxis::Type Axis = static_cast<EAxis::Type>(State.range(0));
	volatile float Yaw = Rig.Player->GetControlRotation().Yaw;
	volatile float Value = MoveValue;
	FVector Pending;
	Measure(State, [&] {
		const FRotator YawRotation(0.f, Yaw, 0.f);
		Pending += FRotationMatrix(YawRotation).GetUnitAxis(Axis) * Value;
		benchmark::DoNotOptimize(Pending);
		benchmark::DoNotOptimize(Rig.Character->ConsumeMovementInputVector());
	});
}

// The rate handlers: range(0) is 0 for turning (HandleTurnRate), 1 for looking up (HandleLookUpRate).
// The view input is reset each iteration in both variants, as the view rotation's update does.
void Rate_Engine(benchmark::State& State)
{
	FInputRig Rig;
	const bool bTurn = State.range(0) == 0;
	Measure(State, [&] {
		if (bTurn)
		{
			Rig.Character->HandleTurnRate(RateValue);
		}
		else
		{
			Rig.Character->HandleLookUpRate(RateValue);
		}
		benchmark::DoNotOptimize(Rig.Player->RotationInput);
		Rig.Player->RotationInput = FRotator();
	});
}

// The value times the base rate and the frame time, times the controller's input scale, added to a local.
void Rate_Baseline(benchmark::State& State)
{
	FInputRig Rig;
	const bool bTurn = State.range(0) == 0;
	const float BaseRate = bTurn ? Rig.Character->BaseTurnRate : Rig.Character->BaseLookUpRate;
	const float InputScale = bTurn ? Rig.Player->InputYawScale : Rig.Player->InputPitchScale;
	volatile float Value = RateValue;
	float Input = 0.f;
	Measure(State, [&] {
		Input += Value * BaseRate * Rig.World->GetDeltaSeconds() * InputScale;
		benchmark::DoNotOptimize(Input);
		Rig.Player->RotationInput = FRotator();
	});
}
}

BENCHMARK(InputFrame_Engine);
BENCHMARK(InputFrame_Baseline);
BENCHMARK(Move_Engine)->ArgName("axis")->Arg(EAxis::X)->Arg(EAxis::Y);
BENCHMARK(Move_Baseline)->ArgName("axis")->Arg(EAxis::X)->Arg(EAxis::Y);
BENCHMARK(Rate_Engine)->ArgName("lookup")->Arg(0)->Arg(1);
BENCHMARK(Rate_Baseline)->ArgName("lookup")->Arg(0)->Arg(1);

int main(int ArgC, char** ArgV)
{
	// The reflected classes register before any object is made, with the game's content mounted so
	// that the game mode finds its pawn class.
	static FPackagedContent Content(FString::FromUtf8(VESKARIN_CONTENT_DIR));
	SetContentClassLoader(&Content);
	ProcessNewlyLoadedUObjects();
	benchmark::Initialize(&ArgC, ArgV);
	if (benchmark::ReportUnrecognizedArguments(ArgC, ArgV))
	{
		return 1;
	}
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
