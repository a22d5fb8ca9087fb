// How GoogleTest shows the engine's value types in a failure: as their values, not as the bytes of the
// object (which would include padding and unused buffer space). Every test program includes it first.
#pragma once

#include "Containers/EngineString.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"
#include "UObject/NameTypes.h"

#include <limits>
#include <ostream>

inline void PrintTo(const FString& Value, std::ostream* Out)
{
	*Out << '"' << Value.ToUtf8() << '"';
}

inline void PrintTo(const FName& Value, std::ostream* Out)
{
	*Out << Value.ToString().ToUtf8();
}

namespace EnginePrinters
{
// Enough digits that two different floats never print alike.
inline std::ostream& Exact(std::ostream& Out)
{
	Out.precision(std::numeric_limits<float>::max_digits10);
	return Out;
}
}

inline void PrintTo(const FVector& Value, std::ostream* Out)
{
	*Out << EnginePrinters::Exact << "X=" << Value.X << " Y=" << Value.Y << " Z=" << Value.Z;
}

inline void PrintTo(const FRotator& Value, std::ostream* Out)
{
	*Out << EnginePrinters::Exact << "P=" << Value.Pitch << " Y=" << Value.Yaw << " R=" << Value.Roll;
}
