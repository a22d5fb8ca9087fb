#include "PlaySession.h"

#include "GameFramework/InputSettings.h"
#include "Misc/FileHelper.h"
#include "Misc/TextLineReader.h"

#include <cmath>

namespace
{
using FReader = FTextLineReader;

bool ParseNumber(std::string_view Word, double& Out)
{
	return FReader::ParseNumber(Word, Out);
}

// Sessions last at most a day.
constexpr double MaxSessionTime = 24.0 * 60.0 * 60.0;
}

bool FPlaySession::Load(const FString& File, FString& OutError)
{
	std::string Text;
	return FFileHelper::LoadFileToString(File, Text, OutError) && Parse(File, Text, OutError);
}

bool FPlaySession::Parse(const FString& File, const std::string& Text, FString& OutError)
{
	Events.clear();
	FReader Reader(File, Text);
	double LastTime = 0.0;
	auto Fail = [&](const FString& Reason) {
		Events.clear();
		return Reader.Fail(Reason, OutError);
	};
	while (Reader.NextLine())
	{
		const std::vector<std::string_view> Words = FReader::SplitWords(FReader::StripComment(Reader.GetLine()));
		if (Words.empty())
		{
			continue;
		}
		FSessionEvent Event;
		if (!ParseNumber(Words[0], Event.Time) || Event.Time < 0.0 || Event.Time > MaxSessionTime)
		{
			return Fail(FString::Printf(TEXT("'%s' is not a time in seconds from 0 to %.0f"), *FReader::Quote(Words[0]), MaxSessionTime));
		}
		if (Event.Time < LastTime)
		{
			return Fail(TEXT("events must come in the order of their times"));
		}
		if (Words.size() < 2)
		{
			return Fail(TEXT("a time needs an event"));
		}
		const std::string_view Name = Words[1];
		const SIZE_T Args = Words.size() - 2;
		auto NeedKey = [&](SIZE_T At) {
			Event.Key = FKey(FName(*FString::FromUtf8(Words[At])));
			return EKeys::IsKnownKey(Event.Key.GetFName());
		};
		double Number = 0.0;
		if ((Name == "press" || Name == "release") && Args == 1)
		{
			if (!NeedKey(2))
			{
				return Fail(FString::Printf(TEXT("unknown key '%s'"), *FReader::Quote(Words[2])));
			}
			Event.Kind = Name == "press" ? FSessionEvent::EKind::Press : FSessionEvent::EKind::Release;
		}
		else if (Name == "axis" && Args == 2)
		{
			if (!NeedKey(2))
			{
				return Fail(FString::Printf(TEXT("unknown key '%s'"), *FReader::Quote(Words[2])));
			}
			if (!ParseNumber(Words[3], Number))
			{
				return Fail(FString::Printf(TEXT("'%s' is not an axis value"), *FReader::Quote(Words[3])));
			}
			Event.Kind = FSessionEvent::EKind::Axis;
			Event.Value = static_cast<float>(Number);
		}
		else if (Name == "touch" && Args == 4 && (Words[2] == "begin" || Words[2] == "end"))
		{
			double Finger = 0.0, X = 0.0, Y = 0.0;
			if (!ParseNumber(Words[3], Finger) || Finger != std::floor(Finger) || Finger < 1 || Finger > 10)
			{
				return Fail(FString::Printf(TEXT("'%s' is not a finger from 1 to 10"), *FReader::Quote(Words[3])));
			}
			if (!ParseNumber(Words[4], X) || !ParseNumber(Words[5], Y))
			{
				return Fail(TEXT("a touch needs a place: <x> <y>"));
			}
			Event.Kind = Words[2] == "begin" ? FSessionEvent::EKind::TouchBegin : FSessionEvent::EKind::TouchEnd;
			Event.Finger = static_cast<ETouchIndex::Type>(static_cast<int32>(Finger) - 1);
			Event.Location = FVector(static_cast<float>(X), static_cast<float>(Y), 0.f);
		}
		else if (Name == "hitch" && Args == 1)
		{
			if (!ParseNumber(Words[2], Number) || Number <= 0.0 || Number > 10.0)
			{
				return Fail(TEXT("a hitch lasts more than 0 and at most 10 seconds"));
			}
			Event.Kind = FSessionEvent::EKind::Hitch;
			Event.Value = static_cast<float>(Number);
		}
		else if (Args == 0 && (Name == "pause" || Name == "resume" || Name == "unpossess" || Name == "possess" || Name == "end"))
		{
			Event.Kind = Name == "pause" ? FSessionEvent::EKind::Pause
				: Name == "resume"       ? FSessionEvent::EKind::Resume
				: Name == "unpossess"    ? FSessionEvent::EKind::UnPossess
				: Name == "possess"      ? FSessionEvent::EKind::Possess
										 : FSessionEvent::EKind::End;
		}
		else
		{
			return Fail(FString::Printf(TEXT("unknown event '%s' or wrong arguments"), *FReader::Quote(Name)));
		}
		std::string Written;
		for (SIZE_T I = 1; I < Words.size(); ++I)
		{
			Written.append(I > 1 ? " " : "").append(Words[I]);
		}
		Event.Text = FString::FromUtf8(Written);
		LastTime = Event.Time;
		Events.push_back(Event);
	}
	return true;
}

double FPlaySession::GetEndTime() const
{
	for (const FSessionEvent& Event : Events)
	{
		if (Event.Kind == FSessionEvent::EKind::End)
		{
			return Event.Time;
		}
	}
	return Events.empty() ? 1.0 : Events.back().Time + 1.0;
}
