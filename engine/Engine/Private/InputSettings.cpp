/*
 * Decides which key names are valid and reads action and axis mappings from the config. Load
 * splits each mapping entry into fields, checks its name and key and appends it; the first bad
 * entry ends the load with an error giving its file and line. ApplyTo then adds the loaded
 * mappings to a player's input.
 */
#include "GameFramework/InputSettings.h"

#include "Misc/TextLineReader.h"

#include <string>

namespace
{
const char* const AxisKeys[] = {
	"MouseX",
	"MouseY",
	"MouseWheelAxis",
	"Gamepad_LeftX",
	"Gamepad_LeftY",
	"Gamepad_RightX",
	"Gamepad_RightY",
	"Gamepad_LeftTriggerAxis",
	"Gamepad_RightTriggerAxis",
};
// Letters, digits and function keys are not listed here; IsKnownKey recognises them by their form.
const char* const ButtonKeys[] = {
	"SpaceBar",
	"Enter",
	"Escape",
	"Tab",
	"BackSpace",
	"LeftShift",
	"RightShift",
	"LeftControl",
	"RightControl",
	"LeftAlt",
	"RightAlt",
	"Up",
	"Down",
	"Left",
	"Right",
	"LeftMouseButton",
	"RightMouseButton",
	"MiddleMouseButton",
	"Gamepad_FaceButton_Bottom",
	"Gamepad_FaceButton_Right",
	"Gamepad_FaceButton_Left",
	"Gamepad_FaceButton_Top",
	"Gamepad_LeftShoulder",
	"Gamepad_RightShoulder",
	"Gamepad_LeftTrigger",
	"Gamepad_RightTrigger",
	"Gamepad_Special_Left",
	"Gamepad_Special_Right",
	"Gamepad_LeftThumbstick",
	"Gamepad_RightThumbstick",
	"Gamepad_DPad_Up",
	"Gamepad_DPad_Down",
	"Gamepad_DPad_Left",
	"Gamepad_DPad_Right",
	"Touch1",
	"Touch2",
	"Touch3",
	"Touch4",
	"Touch5",
	"Touch6",
	"Touch7",
	"Touch8",
	"Touch9",
	"Touch10",
};

// Key names compare as names do, ignoring case: the name table shows whichever spelling came first.
bool IsLetterKey(const FString& Name)
{
	if (Name.Len() != 1)
	{
		return false;
	}
	const TCHAR C = ToLowerAscii(Name[0]);
	return C >= 'a' && C <= 'z';
}

bool IsNamedDigitOrFunctionKey(const FString& Name)
{
	// Digit keys go by their English words, so "One" is a known key and "1" is not.
	static const TCHAR* const Digits[] = {
		TEXT("Zero"), TEXT("One"), TEXT("Two"), TEXT("Three"), TEXT("Four"), TEXT("Five"), TEXT("Six"), TEXT("Seven"), TEXT("Eight"), TEXT("Nine")};
	for (const TCHAR* Digit : Digits)
	{
		if (Name.Equals(Digit, true))
		{
			return true;
		}
	}
	// Accepts F1 to F9 with two characters and F10 to F12 with three. F0 fails on its first digit,
	// F13 on its second, and F20 because a three-character name must have 1 in the middle.
	return Name.Len() >= 2 && Name.Len() <= 3 && ToLowerAscii(Name[0]) == 'f' && Name[1] >= '1' && Name[1] <= '9' &&
		(Name.Len() == 2 || (Name[2] >= '0' && Name[2] <= '2' && Name[1] == '1'));
}

// "(A=1,B="x")" into its fields; false when it is not such a list.
bool ParseStruct(const FString& Text, std::vector<std::pair<FString, FString>>& OutFields)
{
	if (Text.Len() < 2 || Text[0] != '(' || Text[Text.Len() - 1] != ')')
	{
		return false;
	}
	for (const FString& Part : Text.Mid(1, Text.Len() - 2).ParseIntoArray(','))
	{
		const FString Field = Part.TrimStartAndEnd();
		const int32 Equals = Field.FindChar('=');
		// Index 0 means an empty field name and a negative index no equals sign; either one
		// rejects the whole list.
		if (Equals <= 0)
		{
			return false;
		}
		FString Value = Field.RightChop(Equals + 1).TrimStartAndEnd();
		// The length test keeps a single quote character from counting as both the opening and the
		// closing one.
		if (Value.Len() >= 2 && Value[0] == '"' && Value[Value.Len() - 1] == '"')
		{
			Value = Value.Mid(1, Value.Len() - 2);
		}
		OutFields.emplace_back(Field.Left(Equals).TrimStartAndEnd(), Value);
	}
	return true;
}

// The first field of that name wins, and null means there is none. The result points into Fields,
// so it is valid only while that list lives unchanged.
const FString* FindField(const std::vector<std::pair<FString, FString>>& Fields, const TCHAR* Name)
{
	for (const auto& [Key, Value] : Fields)
	{
		if (Key.Equals(Name, true))
		{
			return &Value;
		}
	}
	return nullptr;
}
}

bool EKeys::IsAxisKey(FName KeyName)
{
	for (const char* Key : AxisKeys)
	{
		if (KeyName == FName(Key))
		{
			return true;
		}
	}
	return false;
}

bool EKeys::IsKnownKey(FName KeyName)
{
	if (KeyName.IsNone())
	{
		return false;
	}
	if (IsAxisKey(KeyName))
	{
		return true;
	}
	for (const char* Key : ButtonKeys)
	{
		if (KeyName == FName(Key))
		{
			return true;
		}
	}
	const FString Name = KeyName.ToString();
	return IsLetterKey(Name) || IsNamedDigitOrFunctionKey(Name);
}

bool FInputSettings::Load(const FConfigFile& Config, FString& OutError)
{
	const FConfigSection* Section = Config.FindSection(TEXT("/Script/Engine.InputSettings"));
	if (!Section)
	{
		// A config without the section is no error; it just adds no mappings.
		return true;
	}
	for (const FConfigValue& Entry : Section->Values)
	{
		const bool bAction = Entry.Key.Equals(TEXT("ActionMappings"), true);
		const bool bAxis = Entry.Key.Equals(TEXT("AxisMappings"), true);
		if (!bAction && !bAxis)
		{
			// The section may hold other settings, which are passed over without an error.
			continue;
		}
		// Returns false so that a caller can set the error and leave Load in one statement.
		auto Fail = [&](const FString& Reason) {
			OutError = FTextLineReader::Location(Config.GetFileName(), Entry.Line) + Reason;
			return false;
		};
		std::vector<std::pair<FString, FString>> Fields;
		if (!ParseStruct(Entry.Value, Fields))
		{
			return Fail(TEXT("expected a mapping such as (ActionName=\"Jump\",Key=SpaceBar)"));
		}
		const FString* Name = FindField(Fields, bAction ? TEXT("ActionName") : TEXT("AxisName"));
		const FString* Key = FindField(Fields, TEXT("Key"));
		if (!Name || Name->IsEmpty())
		{
			return Fail(bAction ? TEXT("the mapping has no ActionName") : TEXT("the mapping has no AxisName"));
		}
		if (!Key || !EKeys::IsKnownKey(FName(*Key)))
		{
			return Fail(FString::Printf(TEXT("unknown key '%s'"), Key ? *FTextLineReader::Quote(*Key) : TEXT("")));
		}
		if (bAction)
		{
			// Mappings go straight into the members, so those read before a bad entry remain when
			// Load returns false.
			ActionMappings.push_back({FName(*Name), FKey(FName(*Key))});
			continue;
		}
		// An axis entry without a Scale counts fully; one with Scale=-1 makes its key push the
		// axis the other way.
		float Scale = 1.f;
		if (const FString* ScaleText = FindField(Fields, TEXT("Scale")))
		{
			double Number = 0.0;
			if (!FTextLineReader::ParseNumber(*ScaleText, Number))
			{
				return Fail(FString::Printf(TEXT("the scale '%s' is not a number a float holds"), *FTextLineReader::Quote(*ScaleText)));
			}
			Scale = static_cast<float>(Number);
		}
		AxisMappings.push_back({FName(*Name), FKey(FName(*Key)), Scale});
	}
	return true;
}

void FInputSettings::ApplyTo(UPlayerInput& PlayerInput) const
{
	// Appends rather than replaces, so applying the same settings twice doubles an axis: a held
	// key of scale 1 is then summed twice and gives 2.
	PlayerInput.ActionMappings.insert(PlayerInput.ActionMappings.end(), ActionMappings.begin(), ActionMappings.end());
	PlayerInput.AxisMappings.insert(PlayerInput.AxisMappings.end(), AxisMappings.begin(), AxisMappings.end());
	PlayerInput.ForceRebuildingKeyMaps();
}
