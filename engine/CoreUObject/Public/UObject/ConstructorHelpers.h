// What an object constructor uses to find content by path: the check that a constructor is
// running, the reduction of a quoted path to the object path, and the report of a failed lookup.
#pragma once

#include "CoreMinimal.h"
#include "Misc/FeedbackContext.h"

namespace ConstructorHelpers
{
// Stops the process through the fatal-error path unless an object constructor runs on this thread.
void CheckIfIsInConstructor(const TCHAR* ObjectToFind);
// Reduces "Class'/Path/Object'" to the text between the first and the last apostrophe; leaves a
// path without one unchanged. With exactly one apostrophe it stops the process when
// bAssertOnBadPath is set, and leaves the path unchanged otherwise.
void StripObjectClass(FString& PathName, bool bAssertOnBadPath = false);
// Writes "CDO Constructor (<class being constructed>): Failed to find <ObjectToFind>\n" to the
// debugger output and, as an error, to the feedback context of default objects.
void FailedToFind(const TCHAR* ObjectToFind);
}

// Collects the errors of building default objects; the engine shows them at the end of start-up.
FFeedbackContext& GetDefaultPropertiesFeedbackContext();
