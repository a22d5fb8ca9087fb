// The input's basic types: a key, button, axis or touch, known by its name, and the index of a touch.
#pragma once

#include "CoreMinimal.h"

// A key, button, axis or touch, by name.
struct FKey
{
	FKey() = default;
	explicit FKey(FName InName) : KeyName(InName) {}
	FName GetFName() const { return KeyName; }
	bool IsValid() const { return !KeyName.IsNone(); }
	friend bool operator==(const FKey& A, const FKey& B) { return A.KeyName == B.KeyName; }
	FName KeyName;
};

namespace ETouchIndex
{
enum Type : uint8
{
	Touch1,
	Touch2,
	Touch3,
	Touch4,
	Touch5,
	Touch6,
	Touch7,
	Touch8,
	Touch9,
	Touch10,
	CursorPointerIndex,
	MAX_TOUCHES,
};
}
