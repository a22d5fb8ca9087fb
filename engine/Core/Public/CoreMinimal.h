// The few engine headers that nearly every source needs: types, text, names, math and the log.
#pragma once

#include "Containers/EngineString.h"
#include "CoreTypes.h"
#include "Delegates/Delegate.h"
#include "HAL/EngineMemory.h"
#include "Logging/LogMacros.h"
#include "Math/RotationMatrix.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"
#include "Misc/AssertionMacros.h"
#include "UObject/NameTypes.h"
