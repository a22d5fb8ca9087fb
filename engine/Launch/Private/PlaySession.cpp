/*
 * Turns a session's text into a list of timed input and control events. Parse splits each line
 * into words, ParseTime checks the first word, and ParseEvent picks a parser for the rest by the
 * event's name and argument count. Each of these fills the same FSessionEvent or gives a reason,
 * to which the reader adds the failure report. The finished list is in time order, which the play
 * loop depends on.
 */
#include "PlaySession.h"

#include "GameFramework/InputSettings.h"
#include "Misc/FileHelper.h"
#include "Misc/TextLineReader.h"

#include <cmath>
#include <utility>

namespace
{
using FReader = FTextLineReader;
using FWords = std::vector<std::string_view>;

// Sessions last at most a day.
constexpr double MaxSessionTime = 24.0 * 60.0 * 60.0;

// A line's time: a number of seconds in the session, not before the last event's, with an event after it.
bool ParseTime(const FWords& Words, double LastTime, FSessionEvent& Event, FString& OutReason)
{
	if (!FReader::ParseNumber(Words[0], Event.Time) || Event.Time < 0.0 || Event.Time > MaxSessionTime)
	{
		OutReason = FString::Printf(TEXT("'%s' is not a time in seconds from 0 to %.0f"), *FReader::Quote(Words[0]), MaxSessionTime);
		return false;
	}
	// Equal times are allowed; such events keep the order of their lines.
	if (Event.Time < LastTime)
	{
		OutReason = TEXT("events must come in the order of their times");
		return false;
	}
	if (Words.size() < 2)
	{
		OutReason = TEXT("a time needs an event");
		return false;
	}
	return true;
}

// The word must be the name of a key that EKeys knows. Event.Key is set even on failure, but Parse
// then drops the event.
bool ParseKey(std::string_view Word, FSessionEvent& Event, FString& OutReason)
{
	Event.Key = FKey(FName(*FString::FromUtf8(Word)));
	if (!EKeys::IsKnownKey(Event.Key.GetFName()))
	{
		OutReason = FString::Printf(TEXT("unknown key '%s'"), *FReader::Quote(Word));
		return false;
	}
	return true;
}

// "axis <Key> <value>"
bool ParseAxis(const FWords& Words, FSessionEvent& Event, FString& OutReason)
{
	double Value = 0.0;
	if (!ParseKey(Words[2], Event, OutReason))
	{
		return false;
	}
	if (!FReader::ParseNumber(Words[3], Value))
	{
		OutReason = FString::Printf(TEXT("'%s' is not an axis value"), *FReader::Quote(Words[3]));
		return false;
	}
	Event.Kind = FSessionEvent::EKind::Axis;
	Event.Value = static_cast<float>(Value);
	return true;
}

// "touch begin|end <finger 1-10> <x> <y>"
bool ParseTouch(const FWords& Words, FSessionEvent& Event, FString& OutReason)
{
	double Finger = 0.0, X = 0.0, Y = 0.0;
	// Comparing with the floor refuses fractions such as 2.5, so the later cast to an integer
	// loses nothing.
	if (!FReader::ParseNumber(Words[3], Finger) || Finger != std::floor(Finger) || Finger < 1 || Finger > 10)
	{
		OutReason = FString::Printf(TEXT("'%s' is not a finger from 1 to 10"), *FReader::Quote(Words[3]));
		return false;
	}
	if (!FReader::ParseNumber(Words[4], X) || !FReader::ParseNumber(Words[5], Y))
	{
		OutReason = TEXT("a touch needs a place: <x> <y>");
		return false;
	}
	// ParseEvent has let through only "begin" and "end", so whatever is not "begin" is "end".
	Event.Kind = Words[2] == "begin" ? FSessionEvent::EKind::TouchBegin : FSessionEvent::EKind::TouchEnd;
	// Fingers count from 1 and the enum from 0: finger 1 becomes Touch1 (0), finger 10 becomes
	// Touch10 (9).
	Event.Finger = static_cast<ETouchIndex::Type>(static_cast<int32>(Finger) - 1);
	Event.Location = FVector(static_cast<float>(X), static_cast<float>(Y), 0.f);
	return true;
}

// "hitch <seconds>"
bool ParseHitch(const FWords& Words, FSessionEvent& Event, FString& OutReason)
{
	double Seconds = 0.0;
	// The upper limit is wider than that of -step, which stops at 1 second.
	if (!FReader::ParseNumber(Words[2], Seconds) || Seconds <= 0.0 || Seconds > 10.0)
	{
		OutReason = TEXT("a hitch lasts more than 0 and at most 10 seconds");
		return false;
	}
	Event.Kind = FSessionEvent::EKind::Hitch;
	Event.Value = static_cast<float>(Seconds);
	return true;
}

// The events written as one word.
bool ParseCommand(std::string_view Name, FSessionEvent::EKind& OutKind)
{
	// Names must match exactly, lower case included; without a match OutKind stays as it was.
	static constexpr std::pair<std::string_view, FSessionEvent::EKind> Commands[] = {
		{"pause", FSessionEvent::EKind::Pause},
		{"resume", FSessionEvent::EKind::Resume},
		{"unpossess", FSessionEvent::EKind::UnPossess},
		{"possess", FSessionEvent::EKind::Possess},
		{"end", FSessionEvent::EKind::End},
	};
	for (const auto& [Command, Kind] : Commands)
	{
		if (Name == Command)
		{
			OutKind = Kind;
			return true;
		}
	}
	return false;
}

// The event as written, for the trace: its words after the time, one space between them.
FString WrittenText(const FWords& Words)
{
	// Starts at word 1 to leave out the time: "2.0   press   W" becomes "press W".
	std::string Written;
	for (SIZE_T I = 1; I < Words.size(); ++I)
	{
		Written.append(I > 1 ? " " : "").append(Words[I]);
	}
	return FString::FromUtf8(Written);
}

// The words after the time: the event, its arguments checked, and its text for the trace.
bool ParseEvent(const FWords& Words, FSessionEvent& Event, FString& OutReason)
{
	const std::string_view Name = Words[1];
	// ParseTime has made sure of at least two words, so this unsigned subtraction cannot wrap.
	// "1.5 touch begin 1 100 200" has six words and thus four arguments.
	const SIZE_T Args = Words.size() - 2;
	bool bParsed = false;
	if ((Name == "press" || Name == "release") && Args == 1)
	{
		Event.Kind = Name == "press" ? FSessionEvent::EKind::Press : FSessionEvent::EKind::Release;
		bParsed = ParseKey(Words[2], Event, OutReason);
	}
	else if (Name == "axis" && Args == 2)
	{
		bParsed = ParseAxis(Words, Event, OutReason);
	}
	else if (Name == "touch" && Args == 4 && (Words[2] == "begin" || Words[2] == "end"))
	{
		bParsed = ParseTouch(Words, Event, OutReason);
	}
	else if (Name == "hitch" && Args == 1)
	{
		bParsed = ParseHitch(Words, Event, OutReason);
	}
	else if (Args == 0 && ParseCommand(Name, Event.Kind))
	{
		bParsed = true;
	}
	else
	{
		OutReason = FString::Printf(TEXT("unknown event '%s' or wrong arguments"), *FReader::Quote(Name));
	}
	if (bParsed)
	{
		Event.Text = WrittenText(Words);
	}
	return bParsed;
}
}

bool FPlaySession::Load(const FString& File, FString& OutError)
{
	std::string Text;
	return FFileHelper::LoadFileToString(File, Text, OutError) && Parse(File, Text, OutError);
}

// All or nothing: a bad line empties the list, so a failed parse never leaves half a session.
bool FPlaySession::Parse(const FString& File, const std::string& Text, FString& OutError)
{
	Events.clear();
	FReader Reader(File, Text);
	while (Reader.NextLine())
	{
		const FWords Words = FReader::SplitWords(FReader::StripComment(Reader.GetLine()));
		if (Words.empty())
		{
			continue;
		}
		FSessionEvent Event;
		FString Reason;
		// The first event is compared with time 0, later ones with the event before. ParseTime
		// must go first, because ParseEvent reads the second word unchecked.
		if (!ParseTime(Words, Events.empty() ? 0.0 : Events.back().Time, Event, Reason) || !ParseEvent(Words, Event, Reason))
		{
			Events.clear();
			return Reader.Fail(Reason, OutError);
		}
		Events.push_back(Event);
	}
	return true;
}

// The first end event decides, even if others follow it. Without one, play goes on for a second
// after the last event: a last event at 2.5 ends the session at 3.5, and an empty session lasts 1
// second.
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
