// A log category: the name a log line is filed under.
#pragma once

#include "CoreTypes.h"

struct FLogCategoryBase
{
	const TCHAR* Name;
};
