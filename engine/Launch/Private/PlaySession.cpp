#include "PlaySession.h"

#include "GameFramework/InputSettings.h"
#include "Misc/FileHelper.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace
{
// A number that a float holds, the whole word.
bool ParseNumber(const std::string& Word, double& Out)
{
	char* End = nullptr;
	Out = std::strtod(Word.c_str(), &End);
	return !Word.empty() && *End == 0 && std::isfinite(Out) && std::abs(Out) <= std::numeric_limits<float>::max();
}

// Sessions last at most a day.
constexpr double MaxSessionTime = 24.0 * 60.0 * 60.0;

std::string TrimComment(const std::string& Line)
{
	const SIZE_T Hash = Line.find('#');
	return Hash == std::string::npos ? Line : Line.substr(0, Hash);
}
}

bool FPlaySession::Load(const FString& File, FString& OutError)
{
	std::string Text;
	return FFileHelper::LoadFileToString(File, Text, OutError) && Parse(File, Text, OutError);
}

bool FPlaySession::Parse(const FString& File, const std::string& Text, FString& OutError)
{
	Events.clear();
	std::istringstream Lines(Text);
	int32 LineNumber = 0;
	double LastTime = 0.0;
	auto Fail = [&](const FString& Reason) {
		OutError = FString::Printf(TEXT("%s:%d: %s"), *File, LineNumber, *Reason);
		Events.clear();
		return false;
	};
	for (std::string Raw; std::getline(Lines, Raw);)
	{
		++LineNumber;
		const std::vector<std::string> Words = FFileHelper::SplitWords(TrimComment(Raw));
		if (Words.empty())
		{
			continue;
		}
		FSessionEvent Event;
		if (!ParseNumber(Words[0], Event.Time) || Event.Time < 0.0 || Event.Time > MaxSessionTime)
		{
			return Fail(FString::Printf(TEXT("'%s' is not a time in seconds from 0 to %.0f"), *FString::FromUtf8(Words[0]), MaxSessionTime));
		}
		if (Event.Time < LastTime)
		{
			return Fail(TEXT("events must come in the order of their times"));
		}
		if (Words.size() < 2)
		{
			return Fail(TEXT("a time needs an event"));
		}
		const std::string& Name = Words[1];
		const SIZE_T Args = Words.size() - 2;
		auto NeedKey = [&](SIZE_T At) {
			Event.Key = FKey(FName(Words[At].c_str()));
			return EKeys::IsKnownKey(Event.Key.GetFName());
		};
		double Number = 0.0;
		if ((Name == "press" || Name == "release") && Args == 1)
		{
			if (!NeedKey(2))
			{
				return Fail(FString::Printf(TEXT("unknown key '%s'"), *FString::FromUtf8(Words[2])));
			}
			Event.Kind = Name == "press" ? FSessionEvent::EKind::Press : FSessionEvent::EKind::Release;
		}
		else if (Name == "axis" && Args == 2)
		{
			if (!NeedKey(2))
			{
				return Fail(FString::Printf(TEXT("unknown key '%s'"), *FString::FromUtf8(Words[2])));
			}
			if (!ParseNumber(Words[3], Number))
			{
				return Fail(FString::Printf(TEXT("'%s' is not an axis value"), *FString::FromUtf8(Words[3])));
			}
			Event.Kind = FSessionEvent::EKind::Axis;
			Event.Value = static_cast<float>(Number);
		}
		else if (Name == "touch" && Args == 4 && (Words[2] == "begin" || Words[2] == "end"))
		{
			double Finger = 0.0, X = 0.0, Y = 0.0;
			if (!ParseNumber(Words[3], Finger) || Finger != std::floor(Finger) || Finger < 1 || Finger > 10)
			{
				return Fail(FString::Printf(TEXT("'%s' is not a finger from 1 to 10"), *FString::FromUtf8(Words[3])));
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
			return Fail(FString::Printf(TEXT("unknown event '%s' or wrong arguments"), *FString::FromUtf8(Name)));
		}
		std::string Written;
		for (SIZE_T I = 1; I < Words.size(); ++I)
		{
			Written += (I > 1 ? " " : "") + Words[I];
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

bool FMapDescription::Load(const FString& File, FString& OutError)
{
	std::string Text;
	return FFileHelper::LoadFileToString(File, Text, OutError) && Parse(File, Text, OutError);
}

bool FMapDescription::Parse(const FString& File, const std::string& Text, FString& OutError)
{
	PlayerStarts.clear();
	std::istringstream Lines(Text);
	int32 LineNumber = 0;
	for (std::string Raw; std::getline(Lines, Raw);)
	{
		++LineNumber;
		const std::vector<std::string> Words = FFileHelper::SplitWords(TrimComment(Raw));
		if (Words.empty())
		{
			continue;
		}
		double Values[4] = {};
		bool bOk = Words[0] == "PlayerStart" && Words.size() == 5;
		for (SIZE_T I = 0; bOk && I < 4; ++I)
		{
			bOk = ParseNumber(Words[I + 1], Values[I]);
		}
		if (!bOk)
		{
			OutError = FString::Printf(TEXT("%s:%d: expected 'PlayerStart <x> <y> <z> <yaw>'"), *File, LineNumber);
			PlayerStarts.clear();
			return false;
		}
		PlayerStarts.push_back({FVector(static_cast<float>(Values[0]), static_cast<float>(Values[1]), static_cast<float>(Values[2])), static_cast<float>(Values[3])});
	}
	return true;
}
