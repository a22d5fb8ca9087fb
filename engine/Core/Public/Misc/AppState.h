// Whether the application runs with a person to answer it.
#pragma once

struct FAppState
{
	// Set by -unattended: nothing waits for a person, no dialog is shown.
	static bool IsUnattended();
	static void SetUnattended(bool bUnattended);
};
