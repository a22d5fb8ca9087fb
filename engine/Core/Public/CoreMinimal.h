// The few engine headers that nearly every source needs: types, text, names, math and the log.
#pragma once

#include "CoreTypes.h"
#include "HAL/EngineMemory.h"
#include "Containers/EngineString.h"
#include "UObject/NameTypes.h"
#include "Math/Vector.h"
#include "Math/Rotator.h"
#include "Math/RotationMatrix.h"
#include "Logging/LogMacros.h"
#include "Misc/AssertionMacros.h"
#include "Delegates/Delegate.h"
