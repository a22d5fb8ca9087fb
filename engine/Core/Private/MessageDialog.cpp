/*
 * Reports a dialog's message by logging it at Display level.
 */
#include "Misc/MessageDialog.h"

#include "Logging/LogMacros.h"

DEFINE_LOG_CATEGORY_STATIC(LogSlate, Log, All);

void FMessageDialog::Open(const FString& Message)
{
	ENGINE_LOG(LogSlate, Display, TEXT("Message dialog:\n%s"), *Message);
}
