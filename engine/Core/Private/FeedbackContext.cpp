#include "Misc/FeedbackContext.h"

#include <atomic>
#include <cstdio>

DEFINE_LOG_CATEGORY_STATIC(LogSlate, Log, All);

void FFeedbackContext::Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const TCHAR* Category)
{
	{
		std::lock_guard Lock(Mutex);
		if (Verbosity == ELogVerbosity::Error)
		{
			Errors.emplace_back(Message);
		}
	}
	GLog->Serialize(Message, Verbosity, Category);
}

std::vector<FString> FFeedbackContext::GetErrors() const
{
	std::lock_guard Lock(Mutex);
	return Errors;
}

void FMessageDialog::Open(const FString& Message)
{
	ENGINE_LOG(LogSlate, Display, TEXT("Message dialog:\n%s"), *Message);
}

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
