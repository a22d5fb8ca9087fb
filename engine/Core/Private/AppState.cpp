/*
 * Keeps one process-wide unattended flag, atomic so that threads may set and read it concurrently.
 */
#include "Misc/AppState.h"

#include <atomic>

namespace
{
std::atomic<bool> GIsUnattended{false};
}

bool FAppState::IsUnattended()
{
	return GIsUnattended.load();
}

void FAppState::SetUnattended(bool bUnattended)
{
	GIsUnattended = bUnattended;
}
