/*
 * Helps code that looks up objects inside constructors: it checks that a constructor is running,
 * reduces a quoted path to the part between the quotes, and reports a failed lookup without
 * stopping the program.
 */
#include "UObject/ConstructorHelpers.h"

#include "HAL/PlatformMisc.h"
#include "Misc/AssertionMacros.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectThreadContext.h"

void ConstructorHelpers::CheckIfIsInConstructor(const TCHAR* ObjectToFind)
{
	checkf(FUObjectThreadContext::Get().IsInConstructor > 0, TEXT("FObjectFinders can't be used outside of constructors to find %s"), ObjectToFind);
}

void ConstructorHelpers::StripObjectClass(FString& PathName, bool bAssertOnBadPath)
{
	const int32 First = PathName.FindChar('\'');
	if (First == INDEX_NONE)
	{
		return;
	}
	const int32 Last = PathName.FindLastChar('\'');
	if (Last > First)
	{
		// For Texture'/Game/A' the quotes are at 7 and 15, so Mid(8, 7) leaves /Game/A. A path
		// without quotes has already returned unchanged.
		PathName = PathName.Mid(First + 1, Last - First - 1);
		return;
	}
	// Reached when there is a single quote, since First and Last are then equal. Without the
	// assertion the path stays as it was.
	checkf(!bAssertOnBadPath, TEXT("Bad path name: %s, missing ' or an incorrect format"), *PathName);
}

void ConstructorHelpers::FailedToFind(const TCHAR* ObjectToFind)
{
	const FObjectInitializer* Current = FObjectInitializer::GetCurrent();
	// With no current initialiser, or one without an object, the message names the class as
	// Unknown.
	const UClass* Class = Current && Current->GetObj() ? Current->GetObj()->GetClass() : nullptr;
	const FString ClassName = Class ? Class->GetName() : FString(TEXT("Unknown"));
	const FString Message = FString::Printf(TEXT("CDO Constructor (%s): Failed to find %s\n"), *ClassName, ObjectToFind);
	FPlatformMisc::LowLevelOutputDebugString(*Message);
	GetDefaultPropertiesFeedbackContext().Log(ELogVerbosity::Error, *Message);
}

FFeedbackContext& GetDefaultPropertiesFeedbackContext()
{
	static FFeedbackContext* Context = new FFeedbackContext;
	return *Context;
}
