// One input event of a play session, as plain data: what happens and when, so that two readings of
// a session compare exactly.
#pragma once

#include "CoreMinimal.h"
#include "Components/InputComponent.h"

struct FSessionEvent
{
	enum class EKind : uint8
	{
		Press,
		Release,
		Axis,
		TouchBegin,
		TouchEnd,
		Pause,
		Resume,
		UnPossess,
		Possess,
		Hitch,
		End,
	};

	double Time = 0.0;
	EKind Kind = EKind::End;
	FKey Key;
	float Value = 0.f;
	ETouchIndex::Type Finger = ETouchIndex::Touch1;
	FVector Location;
	// The event as written, for the trace.
	FString Text;

	friend bool operator==(const FSessionEvent&, const FSessionEvent&) = default;
};
