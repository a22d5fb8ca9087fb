/*
 * Copies a non-empty project name into a 64-character global, zero-filling the rest, in
 * game-agnostic executables.
 */
#include "Misc/App.h"

bool FApp::SetProjectNameFromCommandLine(const FString& Name)
{
	if (!GIsGameAgnosticExe || Name.IsEmpty())
	{
		return false;
	}
	int32 I = 0;
	for (; I < Name.Len() && I < 63; ++I)
	{
		GInternalProjectName[I] = Name[I];
	}
	for (; I < 64; ++I)
	{
		GInternalProjectName[I] = 0;
	}
	return true;
}
