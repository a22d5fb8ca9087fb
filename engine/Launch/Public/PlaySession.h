// A scripted play session: timed input events that the engine feeds to the local player frame by
// frame, so that a run can be repeated exactly. One event per line, "<seconds> <event> [args]":
//   press|release <Key>, axis <Key> <value>, touch begin|end <finger 1-10> <x> <y>,
//   pause, resume, unpossess, possess, hitch <seconds>, end.
// Blank lines and lines starting with # are ignored; times may not go back.
#pragma once

#include "CoreMinimal.h"
#include "Components/InputComponent.h"

#include <string>
#include <vector>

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

struct FPlaySession
{
	std::vector<FSessionEvent> Events;

	// Reads a session; false with "<file>:<line>: <reason>" on the first bad line (or
	// "<file>: cannot be read..."), and no events.
	bool Load(const FString& File, FString& OutError);
	bool Parse(const FString& File, const std::string& Text, FString& OutError);
	// When the session ends: its end event, else one second after its last event.
	double GetEndTime() const;
};

// The map: where players start. One "PlayerStart <x> <y> <z> <yaw>" per line, in centimetres and
// degrees; each coordinate within WorldBound of the origin, so that movement from there stays exact
// enough to play (a float still steps by 1/8 cm out there). Blank lines and # comments are ignored.
struct FMapDescription
{
	static constexpr double WorldBound = 1048576.0;

	struct FPlayerStartSpot
	{
		FVector Location;
		float Yaw = 0.f;
	};
	std::vector<FPlayerStartSpot> PlayerStarts;

	// Reads a map; false with "<file>:<line>: <reason>" on the first bad line, and no player starts.
	bool Load(const FString& File, FString& OutError);
	bool Parse(const FString& File, const std::string& Text, FString& OutError);
};
