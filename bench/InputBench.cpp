// What does one frame of the player's input cost against its handlers called directly and against
// its arithmetic inline, how does it grow with mappings that no binding reads, and what does each
// axis handler cost against its arithmetic inline? Each engine path runs interleaved with its
// baseline in the same benchmark; "ratio" is the engine's time over the baseline's and "allocs" the
// engine allocator's count per engine step on the calling thread (0 in a steady frame).
#include "Components/InputComponent.h"
#include "Engine/PackagedContent.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "HAL/EngineMemory.h"
#include "Math/RotationMatrix.h"
#include "UObject/CompiledInDefer.h"
#include "UObject/UObjectGlobals.h"
#include "VeskarinCharacter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

	// ExtraMappings more axis mappings, each of its own name and key, that no binding reads.
	explicit FInputRig(int32 ExtraMappings = 0)
	{
		// A name of its own, as a benchmark compares two rigs alive at once.
		static int32 NumWorlds = 0;
		World = UWorld::CreateWorld(FName(TEXT("BenchWorld"), ++NumWorlds));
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
		for (int32 I = 0; I < ExtraMappings; ++I)
		{
			Input->AddAxisMapping(FName(TEXT("UnboundAxis"), I + 1), FKey(FName(TEXT("UnboundKey"), I + 1)), 1.f);
		}
		Character = World->SpawnActor<AVeskarinCharacter>(nullptr, FVector(0.f, 0.f, 96.f));
		Player->Possess(Character);
		// A heading off the axes, so that the directions are not trivial.
		Player->SetControlRotation(FRotator(-10.f, 30.f, 0.f));
	}

	~FInputRig() { World->DestroyWorld(); }

	FInputRig(const FInputRig&) = delete;
	FInputRig& operator=(const FInputRig&) = delete;
};

// Runs Engine and Baseline in alternating batches of Batch steps, each batch timed on its own, so
// that both see the same state of a shared machine. Reports each one's time per step, their ratio
// and the engine allocations per step of Engine.
template <class FEngine, class FBaseline>
void MeasureAgainst(benchmark::State& State, int Batch, FEngine&& Engine, FBaseline&& Baseline)
{
	using FClock = std::chrono::steady_clock;
	for (int I = 0; I < WarmUpFrames; ++I)
	{
		Engine();
		Baseline();
	}
	FClock::duration EngineTime{};
	FClock::duration BaselineTime{};
	uint64 Allocations = 0;
	for (auto _ : State)
	{
		const uint64 Before = FMemory::GetThreadAllocationCount();
		const FClock::time_point Start = FClock::now();
		for (int I = 0; I < Batch; ++I)
		{
			Engine();
		}
		const FClock::time_point Middle = FClock::now();
		Allocations += FMemory::GetThreadAllocationCount() - Before;
		for (int I = 0; I < Batch; ++I)
		{
			Baseline();
		}
		BaselineTime += FClock::now() - Middle;
		EngineTime += Middle - Start;
	}
	const double Steps = static_cast<double>(State.iterations()) * Batch;
	State.counters["engine_ns"] = std::chrono::duration<double, std::nano>(EngineTime).count() / Steps;
	State.counters["baseline_ns"] = std::chrono::duration<double, std::nano>(BaselineTime).count() / Steps;
	State.counters["ratio"] = std::chrono::duration<double>(EngineTime).count() / std::chrono::duration<double>(BaselineTime).count();
	State.counters["allocs"] = static_cast<double>(Allocations) / Steps;
}

constexpr int FrameBatch = 16;
constexpr int HandlerBatch = 256;

// One frame: W and D held, both stick axes deflected, the mouse moved; the controller's tick
// processes the input stack, runs the handlers and updates the view rotation.
auto EngineFrame(FInputRig& Rig)
{
	Rig.Input->InputKey(Rig.W, IE_Pressed);
	Rig.Input->InputKey(Rig.D, IE_Pressed);
	Rig.Input->InputAxis(Rig.RightX, StickX);
	Rig.Input->InputAxis(Rig.RightY, StickY);
	return [&Rig] {
		Rig.Input->InputAxisDelta(Rig.MouseX, MouseDeltaX);
		Rig.Input->InputAxisDelta(Rig.MouseY, MouseDeltaY);
		Rig.Player->PlayerTick(FrameSeconds);
		// The movement component would take this each frame.
		benchmark::DoNotOptimize(Rig.Character->ConsumeMovementInputVector());
	};
}

// The same frame's handlers called directly with the values the bindings would pass, then the view
// rotation's update. The action and touch handlers have no event in this frame, so neither path
// calls them.
struct FDirectHandlersFrame
{
	FInputRig& Rig;
	volatile float Forward = 1.f, Right = 1.f, Turn = MouseDeltaX, TurnRate = StickX, LookUp = MouseDeltaY, LookUpRate = StickY;

	void operator()()
	{
		AVeskarinCharacter& Character = *Rig.Character;
		Character.HandleMoveForward(Forward);
		Character.HandleMoveRight(Right);
		Character.AddControllerYawInput(Turn);
		Character.HandleTurnRate(TurnRate);
		Character.AddControllerPitchInput(LookUp);
		Character.HandleLookUpRate(LookUpRate);
		Rig.Player->UpdateRotation(FrameSeconds);
		benchmark::DoNotOptimize(Character.ConsumeMovementInputVector());
	}
};

// The same frame inline: the six axis values from the key values and mapping scales, the heading's
// forward and right directions, the movement and view input, and the view rotation's update.
struct FInlineFrame
{
	explicit FInlineFrame(FInputRig& InRig)
		: Rig(InRig), BaseTurnRate(Rig.Character->BaseTurnRate), BaseLookUpRate(Rig.Character->BaseLookUpRate), YawScale(Rig.Player->InputYawScale),
		  PitchScale(Rig.Player->InputPitchScale), View(Rig.Player->GetControlRotation())
	{
	}

	struct FKeyValues
	{
		float W = 1.f, S = 0.f, D = 1.f, A = 0.f, RightX = StickX, RightY = StickY;
	};
	struct FScales
	{
		float W = 1.f, S = -1.f, D = 1.f, A = -1.f, MouseX = 1.f, RightX = 1.f, MouseY = 1.f, RightY = 1.f;
	};
	FInputRig& Rig;
	volatile FKeyValues Keys;
	volatile FScales Scales;
	volatile float MouseX = MouseDeltaX;
	volatile float MouseY = MouseDeltaY;
	const float BaseTurnRate;
	const float BaseLookUpRate;
	const float YawScale;
	const float PitchScale;
	FRotator View;

	void operator()()
	{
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
	}
};

// The frame against the same handlers called directly (the dispatch's own cost).
void InputFrame_VsDirectHandlers(benchmark::State& State)
{
	FInputRig Rig;
	FInputRig DirectRig;
	MeasureAgainst(State, FrameBatch, EngineFrame(Rig), FDirectHandlersFrame{DirectRig});
}

// The frame against its arithmetic inline (the floor).
void InputFrame_VsInline(benchmark::State& State)
{
	FInputRig Rig;
	FInputRig InlineRig;
	MeasureAgainst(State, FrameBatch, EngineFrame(Rig), FInlineFrame(InlineRig));
}

// The frame with range(0) more axis mappings of other names, against the frame without them.
void InputFrame_ExtraMappings(benchmark::State& State)
{
	FInputRig Rig(static_cast<int32>(State.range(0)));
	FInputRig PlainRig;
	MeasureAgainst(State, FrameBatch, EngineFrame(Rig), EngineFrame(PlainRig));
}

constexpr float MoveValue = 0.75f;
constexpr float RateValue = 0.6f;

// The movement handlers (range(0) is the view axis: 1 forward, HandleMoveForward; 2 right,
// HandleMoveRight) against a rotator of the heading only, its axis scaled by the value, added to a local.
void Move(benchmark::State& State)
{
	FInputRig Rig;
	const EAxis::Type Axis = static_cast<EAxis::Type>(State.range(0));
	auto Engine = [&Rig, bForward = Axis == EAxis::X] {
		if (bForward)
		{
			Rig.Character->HandleMoveForward(MoveValue);
		}
		else
		{
			Rig.Character->HandleMoveRight(MoveValue);
		}
		benchmark::DoNotOptimize(Rig.Character->ConsumeMovementInputVector());
	};
	volatile float Yaw = Rig.Player->GetControlRotation().Yaw;
	volatile float Value = MoveValue;
	auto Baseline = [&Rig, Axis, &Yaw, &Value, Pending = FVector()]() mutable {
		const FRotator YawRotation(0.f, Yaw, 0.f);
		Pending += FRotationMatrix(YawRotation).GetUnitAxis(Axis) * Value;
		benchmark::DoNotOptimize(Pending);
		benchmark::DoNotOptimize(Rig.Character->ConsumeMovementInputVector());
	};
	MeasureAgainst(State, HandlerBatch, Engine, Baseline);
}

// The rate handlers (range(0) is 0 for turning, HandleTurnRate; 1 for looking up,
// HandleLookUpRate) against the value times the base rate and the frame time, times the
// controller's input scale, added to a local. The view input is reset each step in both, as the
// view rotation's update does. The local (range(1) 0) keeps its sum from step to step, so the
// baseline waits on its own previous step; reset each step (range(1) 1) it does not, as the
// view input does not, and the baseline is the arithmetic alone.
void Rate(benchmark::State& State)
{
	FInputRig Rig;
	const bool bTurn = State.range(0) == 0;
	const bool bResetLocal = State.range(1) != 0;
	volatile float Value = RateValue;
	auto Engine = [&Rig, bTurn] {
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
	};
	auto Baseline = [&Rig, BaseRate = bTurn ? Rig.Character->BaseTurnRate : Rig.Character->BaseLookUpRate,
						InputScale = bTurn ? Rig.Player->InputYawScale : Rig.Player->InputPitchScale, &Value, bResetLocal, Input = 0.f]() mutable {
		Input += Value * BaseRate * Rig.World->GetDeltaSeconds() * InputScale;
		benchmark::DoNotOptimize(Input);
		if (bResetLocal)
		{
			Input = 0.f;
		}
		Rig.Player->RotationInput = FRotator();
	};
	MeasureAgainst(State, HandlerBatch, Engine, Baseline);
}
}

BENCHMARK(InputFrame_VsDirectHandlers);
BENCHMARK(InputFrame_VsInline);
BENCHMARK(InputFrame_ExtraMappings)->ArgName("extra")->Arg(0)->Arg(16)->Arg(64)->Arg(256);
BENCHMARK(Move)->ArgName("axis")->Arg(EAxis::X)->Arg(EAxis::Y);
BENCHMARK(Rate)->ArgNames({"lookup", "reset_local"})->ArgsProduct({{0, 1}, {0, 1}});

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
