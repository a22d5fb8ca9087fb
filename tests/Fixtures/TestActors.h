#pragma once

// Small classes that tests spawn, reflected like any other module's.
#include "GameFramework/AIController.h"
#include "GameFramework/Character.h"
#include "VeskarinCharacter.h"

#include <ostream>
#include <vector>

#include "TestActors.generated.h"

// A controller that counts how often its control rotation is asked for.
UCLASS()
class ACountingController : public AAIController
{
	GENERATED_BODY()
public:
	using AAIController::AAIController;

	FRotator GetControlRotation() const override
	{
		++ControlRotationCalls;
		return AAIController::GetControlRotation();
	}
	mutable int32 ControlRotationCalls = 0;
};

// A character that declares nothing of its own, so it shows what the character base hands down.
UCLASS()
class APlainCharacter : public ACharacter
{
	GENERATED_BODY()
public:
	using ACharacter::ACharacter;
};

// An object whose constructor runs what a test gives it, so that code meant for constructors runs
// inside one.
UCLASS()
class UConstructorProbe : public UObject
{
	GENERATED_BODY()
public:
	explicit UConstructorProbe(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
	{
		if (Action)
		{
			Action();
		}
	}
	static inline void (*Action)() = nullptr;
};

// An object with a member that no constructor sets.
UCLASS()
class UUntouchedMember : public UObject
{
	GENERATED_BODY()
public:
	using UObject::UObject;
	float Untouched;
};

// One call that reached an overridable operation of ARecordingCharacter.
struct FRecordedCall
{
	enum EKind
	{
		Jump,
		StopJumping,
		Yaw,
		Pitch,
	};
	EKind Kind;
	float Value = 0.f;
	friend bool operator==(const FRecordedCall& A, const FRecordedCall& B) { return A.Kind == B.Kind && A.Value == B.Value; }
	friend void PrintTo(const FRecordedCall& Call, std::ostream* Out) { *Out << "{" << int(Call.Kind) << ", " << Call.Value << "}"; }
};

// The player character with its jump and view operations overridden: it logs every call that
// reaches them, in order, and then does what the character does.
UCLASS()
class ARecordingCharacter : public AVeskarinCharacter
{
	GENERATED_BODY()
public:
	void Jump() override
	{
		Calls.push_back({FRecordedCall::Jump});
		AVeskarinCharacter::Jump();
	}
	void StopJumping() override
	{
		Calls.push_back({FRecordedCall::StopJumping});
		AVeskarinCharacter::StopJumping();
	}
	void AddControllerYawInput(float Val) override
	{
		Calls.push_back({FRecordedCall::Yaw, Val});
		AVeskarinCharacter::AddControllerYawInput(Val);
	}
	void AddControllerPitchInput(float Val) override
	{
		Calls.push_back({FRecordedCall::Pitch, Val});
		AVeskarinCharacter::AddControllerPitchInput(Val);
	}
	std::vector<FRecordedCall> Calls;
};
