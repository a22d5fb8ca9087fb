/*
 * Runs the game from its command line to its shutdown. GuardedMain wraps RunEngineLoop, which
 * parses the options and then takes one FEngineLoop through PreInit, LoadGame, Play and Exit, in
 * that order. PreInit makes the class objects among which LoadGame finds the game mode; LoadGame
 * fills Settings, Map and Session, which Play turns into a world and a loop of frames. A failed
 * PreInit or LoadGame still goes through Exit, while running out of memory skips it. The name of
 * the current step travels in Doing, so the out-of-memory report can tell where it happened.
 */
#include "LaunchEngineLoop.h"

#include "Engine/PackagedContent.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "GameFramework/PlayerStart.h"
#include "HAL/EngineMemory.h"
#include "HAL/PlatformMisc.h"
#include "HAL/PlatformProcess.h"
#include "Misc/App.h"
#include "Misc/AppState.h"
#include "Misc/ConfigFile.h"
#include "Misc/FeedbackContext.h"
#include "Misc/MessageDialog.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Misc/Paths.h"
#include "Misc/StartupRecord.h"
#include "Misc/TextLineReader.h"
#include "Modules/ModuleDescriptor.h"
#include "Modules/ModuleManager.h"
#include "TraceWriter.h"
#include "UObject/CompiledInDefer.h"
#include "UObject/ConstructorHelpers.h"
#include "UObject/ContentClassLoader.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

DEFINE_LOG_CATEGORY_STATIC(LogInit, Log, All);
DEFINE_LOG_CATEGORY_STATIC(LogLoad, Log, All);
DEFINE_LOG_CATEGORY_STATIC(LogExit, Log, All);

struct FEngineLoop::FLoadedSettings
{
	// The class the project's GlobalDefaultGameMode names, and "<file>:<line>: " of that setting.
	std::optional<FString> GameModeName;
	FString GameModeOrigin;
	// The game mode played: the one named, else the engine's game-mode base.
	UClass* GameMode = nullptr;
	// Played when the settings name no GameDefaultMap. LoadGame relies on the leading "/Game/"
	// when it builds the file name.
	FString MapName = TEXT("/Game/Maps/Default");
	FInputSettings Input;
};

namespace
{
// The project descriptor's module list: the game module, in the default phase.
std::vector<FModuleDescriptor> ProjectModules()
{
	return {FModuleDescriptor{FName(FApp::GetProjectName()), ELoadingPhase::Default}};
}

// Accepts a whole decimal number from 0 to 10,000,000 and leaves Out alone otherwise. End must
// reach the terminating zero, so "30x" fails; a number too large for long is clamped by strtol and
// then fails the upper bound.
bool ParseCount(const FString& Text, int32& Out)
{
	const std::string Utf8 = Text.ToUtf8();
	char* End = nullptr;
	const long Value = std::strtol(Utf8.c_str(), &End, 10);
	if (Utf8.empty() || *End != 0 || Value < 0 || Value > 10'000'000)
	{
		return false;
	}
	Out = static_cast<int32>(Value);
	return true;
}

// Out may already hold the number when the range test fails, so callers must go by the result.
bool ParseSeconds(const FString& Text, double& Out)
{
	return FTextLineReader::ParseNumber(Text, Out) && Out >= 1.e-4 && Out <= 1.0;
}
}

const TCHAR* FEngineLoop::GetUsage()
{
	return TEXT("Usage: Veskarin [options]\n"
				"  -session=<file>     play the session in <file> (default: Sessions/Default.session of the content)\n"
				"  -content=<folder>   read the packaged content from <folder> (default: Content beside the executable)\n"
				"  -nocontent          run without packaged content; a session must then be named\n"
				"  -frames=<n>         play n frames instead of until the session ends\n"
				"  -step=<seconds>     the length of every frame, 0.0001 to 1 (default 1/60)\n"
				"  -trace=<n>          a trace line every n frames and at every event; 0: only at events (default 30)\n"
				"  -unattended         show no start-up dialog\n"
				"  -quiet              no engine log on the console; the trace and the summary still print\n"
				"  -help, -h           print these options and exit\n");
}

FEngineLoop::FEngineLoop() : Settings(std::make_unique<FLoadedSettings>())
{
}

FEngineLoop::~FEngineLoop()
{
	// A loop left without Exit (memory ran out) leaves no loader pointing at its content.
	if (Content)
	{
		SetContentClassLoader(nullptr);
	}
}

// Stops at the first bad argument, leaving in OutOptions what the earlier ones set. An argument
// without a leading dash is taken as the project, and a later one replaces it.
bool FEngineLoop::ParseCommandLine(const std::vector<FString>& Args, FEngineOptions& OutOptions, FString& OutError)
{
	for (const FString& Arg : Args)
	{
		if (!Arg.StartsWith(TEXT("-")))
		{
			OutOptions.Project = Arg;
			continue;
		}
		const FString Option = Arg.RightChop(1);
		// The name ends at the equals sign: "-step=0.02" gives the name "step" and the value
		// "0.02".
		const int32 Equals = Option.FindChar('=');
		const FString Name = Equals == INDEX_NONE ? Option : Option.Left(Equals);
		const FString Value = Equals == INDEX_NONE ? FString() : Option.RightChop(Equals + 1);
		// An option that needs a value but has none, such as "-session=", matches no branch below
		// and is reported as unknown.
		const bool bHasValue = Equals != INDEX_NONE && !Value.IsEmpty();
		auto Is = [&](const TCHAR* Candidate) { return Name.Equals(Candidate, true); };
		bool bOk = true;
		// The plain switches must come without an equals sign, so "-quiet=1" is an unknown option
		// too.
		if ((Is(TEXT("Help")) || Is(TEXT("H"))) && Equals == INDEX_NONE)
		{
			OutOptions.bHelp = true;
		}
		else if (Is(TEXT("Unattended")) && Equals == INDEX_NONE)
		{
			OutOptions.bUnattended = true;
		}
		else if (Is(TEXT("Quiet")) && Equals == INDEX_NONE)
		{
			OutOptions.bQuiet = true;
		}
		else if (Is(TEXT("NoContent")) && Equals == INDEX_NONE)
		{
			OutOptions.bNoContent = true;
		}
		else if (Is(TEXT("Content")) && bHasValue)
		{
			OutOptions.ContentFolder = Value;
		}
		else if (Is(TEXT("Session")) && bHasValue)
		{
			OutOptions.SessionFile = Value;
		}
		else if (Is(TEXT("Frames")) && bHasValue)
		{
			// Zero is refused here because Frames == 0 is how the options say "until the session
			// ends".
			bOk = ParseCount(Value, OutOptions.Frames) && OutOptions.Frames > 0;
		}
		else if (Is(TEXT("Trace")) && bHasValue)
		{
			bOk = ParseCount(Value, OutOptions.TraceEvery);
		}
		else if (Is(TEXT("Step")) && bHasValue)
		{
			bOk = ParseSeconds(Value, OutOptions.Step);
		}
		else
		{
			OutError = FString::Printf(TEXT("Unknown option '%s'. Options: -session=<file> -content=<folder> -nocontent -frames=<n> -step=<seconds> -trace=<n> "
											"-unattended -quiet -help"),
				*Arg);
			return false;
		}
		if (!bOk)
		{
			OutError = FString::Printf(TEXT("Bad value in '%s'"), *Arg);
			return false;
		}
	}
	return true;
}

// Must run before LoadGame. It returns false only when a module phase fails to load; errors from
// building default objects are shown, but do not stop the start.
bool FEngineLoop::PreInit(const FEngineOptions& InOptions, FString& OutError)
{
	Options = InOptions;
	// Set before the first log line below, so that -quiet covers the start-up messages as well.
	GLog->SetConsoleEnabled(!Options.bQuiet);
	if (!Options.Project.IsEmpty() && !FApp::SetProjectNameFromCommandLine(Options.Project))
	{
		ENGINE_LOG(LogInit, Display, TEXT("Ignoring project '%s' on the command line: this executable serves '%s'"), *Options.Project, FApp::GetProjectName());
	}
	ENGINE_LOG(LogInit, Display, TEXT("Running engine for game: %s"), FApp::GetProjectName());
	ENGINE_LOG(LogInit, Log, TEXT("Target name: %s"), FPlatformMisc::GetUBTTargetName());
	ENGINE_LOG(LogInit, Log, TEXT("Engine directory: %s"), *FPaths::EngineDir());

	FAppState::SetUnattended(Options.bUnattended);
	if (!Options.bNoContent)
	{
		// Content owns the folder object and the class loader gets a bare pointer to it, which has
		// to be cleared before Content is destroyed. Exit and the destructor both do so.
		Content = std::make_unique<FPackagedContent>(Options.ContentFolder.IsEmpty() ? FPlatformProcess::BaseDir() + TEXT("Content") : Options.ContentFolder);
		SetContentClassLoader(Content.get());
		ENGINE_LOG(LogInit, Log, TEXT("Packaged content: %s"), *Content->GetRootFolder());
	}
	else
	{
		ENGINE_LOG(LogInit, Log, TEXT("Running without packaged content"));
	}

	// The project's modules are loaded and initialised first; then the object system starts: every
	// class built into the executable gets its class object and its default object.
	for (ELoadingPhase Phase : {ELoadingPhase::PreDefault, ELoadingPhase::Default, ELoadingPhase::PostDefault})
	{
		if (!FModuleDescriptor::LoadModulesForPhase(Phase, ProjectModules(), OutError))
		{
			return false;
		}
	}
	ProcessNewlyLoadedUObjects();
	std::vector<std::pair<FString, FString>> ByPackage;
	// Joins class names per package, but only for neighbours in the list: classes from packages A,
	// A, B, A give three log lines, the last one for A again.
	for (UClass* Class : GetCompiledInState().DefaultObjectsMade)
	{
		const FString Package = Class->GetOutermost()->GetName();
		if (ByPackage.empty() || !(ByPackage.back().first == Package))
		{
			ByPackage.emplace_back(Package, FString());
		}
		ByPackage.back().second += (ByPackage.back().second.IsEmpty() ? TEXT("") : TEXT(", ")) + Class->GetName();
	}
	for (const auto& [Package, Classes] : ByPackage)
	{
		ENGINE_LOG(LogInit, Log, TEXT("Constructed %s: %s"), *Package, *Classes);
	}

	// What went wrong while the default objects were built is shown to the user once.
	const std::vector<FString> Errors = GetDefaultPropertiesFeedbackContext().GetErrors();
	// An unattended run skips the dialog, which would otherwise wait for a user.
	if (!Errors.empty() && !FAppState::IsUnattended())
	{
		FString Lines;
		for (const FString& Error : Errors)
		{
			Lines += Error + TEXT("\n");
		}
		FStartupRecord::Add(EStartupEvent::StartupDialog, nullptr);
		FMessageDialog::Open(FString::Format(TEXT("Default Property warnings and errors:\n{0}"), {Lines}));
	}

	return true;
}

// Stops at the first problem with its text in OutError. Without packaged content the settings and
// the map are skipped, so the defaults in Settings stay and Map gets no player starts from here.
bool FEngineLoop::LoadGame(FString& OutError)
{
	const FString Root = Content ? Content->GetRootFolder() + TEXT("/") : FString();
	if (Content)
	{
		ENGINE_LOG(LogLoad, Log, TEXT("Reading the project's settings in %s"), *Content->GetRootFolder());
		FConfigFile Engine;
		if (!Engine.Load(Root + TEXT("Config/DefaultEngine.ini"), OutError))
		{
			return false;
		}
		// A missing section or key is no error; the default in Settings stands.
		if (const FConfigSection* Maps = Engine.FindSection(TEXT("/Script/EngineSettings.GameMapsSettings")))
		{
			if (const FConfigValue* Mode = Maps->Find(TEXT("GlobalDefaultGameMode")))
			{
				Settings->GameModeName = Mode->Value;
				Settings->GameModeOrigin = FTextLineReader::Location(Engine.GetFileName(), Mode->Line);
			}
			if (const FConfigValue* MapName = Maps->Find(TEXT("GameDefaultMap")))
			{
				// Checked before the path is cut by a fixed length further down, which is right
				// only for paths that start with "/Game/".
				if (!FPackagedContent::IsContentPath(MapName->Value))
				{
					OutError = FTextLineReader::Location(Engine.GetFileName(), MapName->Line) +
						TEXT("the default map must be a content path (/Game/...) inside the content");
					return false;
				}
				Settings->MapName = MapName->Value;
			}
		}
		FConfigFile Input;
		if (!Input.Load(Root + TEXT("Config/DefaultInput.ini"), OutError) || !Settings->Input.Load(Input, OutError))
		{
			return false;
		}
		// Drops the six characters of "/Game/": "/Game/Maps/Default" becomes "Maps/Default.umap"
		// under the content folder.
		if (!Map.Load(Root + Settings->MapName.RightChop(6) + TEXT(".umap"), OutError))
		{
			return false;
		}
	}
	// The lookup goes by full path name, and it can succeed only after PreInit has made the class
	// objects.
	Settings->GameMode = Settings->GameModeName ? FindObject<UClass>(nullptr, **Settings->GameModeName) : AGameModeBase::StaticClass();
	// The base class passes this test itself, so the message below is reached only with a name
	// from the settings, and reading GameModeName there is valid.
	if (!Settings->GameMode || !Settings->GameMode->IsChildOf(AGameModeBase::StaticClass()))
	{
		OutError = FString::Printf(TEXT("%sthe game mode '%s' is not a game mode class of this executable"), *Settings->GameModeOrigin,
			*FTextLineReader::Quote(*Settings->GameModeName));
		return false;
	}
	// A file named on the command line is used as written, not looked up under the content folder.
	FString SessionFile = Options.SessionFile;
	if (SessionFile.IsEmpty())
	{
		if (!Content)
		{
			OutError = TEXT("Without packaged content a session must be named with -session=<file>");
			return false;
		}
		SessionFile = Root + TEXT("Sessions/Default.session");
	}
	if (!Session.Load(SessionFile, OutError))
	{
		return false;
	}
	ENGINE_LOG(LogLoad, Log, TEXT("Session %s: %d events, %.3f s"), *SessionFile, static_cast<int32>(Session.Events.size()), Session.GetEndTime());
	return true;
}

// Pawn is the one the player had when play began, so a possess event can hand it back after an
// unpossess. InOutStep is the length of the coming frame; only a hitch changes it, and of several
// hitches in one frame the last one counts.
void FEngineLoop::ApplyEvent(const FSessionEvent& Event, APawn* Pawn, double& InOutStep)
{
	UPlayerInput* Input = Player->PlayerInput;
	switch (Event.Kind)
	{
	case FSessionEvent::EKind::Press:
		Input->InputKey(Event.Key, IE_Pressed);
		break;
	case FSessionEvent::EKind::Release:
		Input->InputKey(Event.Key, IE_Released);
		break;
	case FSessionEvent::EKind::Axis:
		Input->InputAxis(Event.Key, Event.Value);
		break;
	case FSessionEvent::EKind::TouchBegin:
		Input->InputTouch(Event.Finger, ETouchType::Began, Event.Location);
		break;
	case FSessionEvent::EKind::TouchEnd:
		Input->InputTouch(Event.Finger, ETouchType::Ended, Event.Location);
		break;
	case FSessionEvent::EKind::Pause:
		Player->SetPause(true);
		break;
	case FSessionEvent::EKind::Resume:
		Player->SetPause(false);
		break;
	case FSessionEvent::EKind::UnPossess:
		Player->UnPossess();
		break;
	case FSessionEvent::EKind::Possess:
		Player->Possess(Pawn);
		break;
	case FSessionEvent::EKind::Hitch:
		InOutStep = Event.Value;
		break;
	case FSessionEvent::EKind::End:
		// Nothing to do here: the end event works through the session's end time, which Play reads
		// before its loop.
		break;
	}
}

// Builds the world, then plays it frame by frame. The player starts are spawned before the player
// is restarted, and the input settings reach PlayerInput before the first event does.
void FEngineLoop::Play()
{
	// The world is named after the last part of the map path, "Default" for "/Game/Maps/Default".
	World = UWorld::CreateWorld(FName(*Settings->MapName.Mid(Settings->MapName.FindLastChar('/') + 1)));
	for (const FMapDescription::FPlayerStartSpot& Spot : Map.PlayerStarts)
	{
		World->SpawnActor<APlayerStart>(nullptr, Spot.Location, FRotator(0.f, Spot.Yaw, 0.f));
	}
	AGameModeBase* GameMode = Cast<AGameModeBase>(World->SpawnActor(Settings->GameMode));
	World->SetGameMode(GameMode);
	ENGINE_LOG(LogLoad, Log, TEXT("Map %s with game mode %s (default pawn %s)"), *Settings->MapName, *Settings->GameMode->GetPathName(),
		GameMode->DefaultPawnClass ? *GameMode->DefaultPawnClass->GetPathName() : TEXT("none"));
	Player = GameMode->Login();
	Settings->Input.ApplyTo(*Player->PlayerInput);
	GameMode->RestartPlayer(Player);
	APawn* Pawn = Player->GetPawn();

	// The session's end, or a number of frames; a long frame (a hitch) does not play past the end.
	const double EndTime = Session.GetEndTime();
	// A frame count, when given, replaces the end time altogether. The small tolerance absorbs
	// rounding in the summed steps: sixty steps of 1/60 may add up to slightly less than 1 and
	// would otherwise cost an extra frame.
	auto IsOver = [&](int64 FramesRun, double TimeRun) { return Options.Frames > 0 ? FramesRun >= Options.Frames : TimeRun >= EndTime - 1e-9; };
	FTraceWriter Trace(*World, *Player, Options.TraceEvery);
	Trace.BeginPlay();
	double Time = 0.0;
	// The first event not yet applied. It only moves forward, which relies on the session's events
	// being sorted by time. With steps of 1/60, an event at 0.02 waits for frame 3, which starts
	// at about 0.0333.
	SIZE_T NextEvent = 0;
	int64 Frame = 0;
	while (!IsOver(Frame, Time))
	{
		++Frame;
		// Taken afresh for each frame, so a hitch lengthens one frame only.
		double Step = Options.Step;
		FString Happened;
		// Events are applied at the first frame that starts at or after their time.
		while (NextEvent < Session.Events.size() && Session.Events[NextEvent].Time <= Time + 1e-6)
		{
			const FSessionEvent& Event = Session.Events[NextEvent++];
			Happened += (Happened.IsEmpty() ? TEXT("") : TEXT("; ")) + Event.Text;
			ApplyEvent(Event, Pawn, Step);
		}
		// Ticks after the events, so their input and a hitch's length count in this same frame.
		World->Tick(static_cast<float>(Step));
		Time += Step;
		// Time has moved on by now, so the last-frame flag gives the same answer as the loop's
		// next test.
		Trace.FrameEnded(Frame, Time, Happened, IsOver(Frame, Time));
	}
	Trace.EndPlay(Frame, Time);
}

// Also serves a start or load that failed, when there is no world yet. The world is destroyed
// before the garbage collection so that its objects can be collected, and the modules are unloaded
// after that.
void FEngineLoop::Exit()
{
	RequestEngineExit(TEXT("Shutting down"));
	if (World)
	{
		World->DestroyWorld();
		World = nullptr;
		Player = nullptr;
	}
	CollectGarbage();
	FModuleManager::Get().UnloadModulesAtShutdown();
	SetContentClassLoader(nullptr);
	ENGINE_LOG(LogExit, Log, TEXT("Exiting."));
}

namespace
{
// The executable's steps; Doing names the current one.
int32 RunEngineLoop(const std::vector<FString>& Args, const char*& Doing)
{
	FEngineOptions Options;
	FString Error;
	// The result becomes the exit code: 2 for a bad command line or a game that does not load, 1
	// for a failed start, 0 after the help or a finished play.
	if (!FEngineLoop::ParseCommandLine(Args, Options, Error))
	{
		std::fprintf(stderr, "%s\n", Error.ToUtf8().c_str());
		return 2;
	}
	// Looked at only once the whole line has parsed, so "-help" beside an unknown option still
	// ends in the error.
	if (Options.bHelp)
	{
		std::printf("%s", FString(FEngineLoop::GetUsage()).ToUtf8().c_str());
		return 0;
	}
	// Set before the loop object exists, because its constructor already allocates the settings.
	Doing = "starting the engine";
	FEngineLoop EngineLoop;
	if (!EngineLoop.PreInit(Options, Error))
	{
		// The engine log has said it already, unless it was kept off the console.
		if (Options.bQuiet)
		{
			std::fprintf(stderr, "Error: %s\n", Error.ToUtf8().c_str());
		}
		EngineLoop.Exit();
		return 1;
	}
	Doing = "loading the game";
	if (!EngineLoop.LoadGame(Error))
	{
		// Printed with or without -quiet, unlike the PreInit error above.
		std::fprintf(stderr, "Error: %s\n", Error.ToUtf8().c_str());
		EngineLoop.Exit();
		return 2;
	}
	Doing = "playing";
	EngineLoop.Play();
	Doing = "shutting down";
	EngineLoop.Exit();
	return 0;
}

// Runs Steps; running out of memory in them ends in one line on stderr and exit code 3.
template <class FSteps>
int32 ReportingOutOfMemory(const char*& Doing, FSteps&& Steps)
{
	// An exception destroys the engine loop while unwinding, before a handler runs; its destructor
	// detaches the class loader, but Exit is not called.
	try
	{
		return Steps();
	}
	catch (const FOutOfMemory& OutOfMemory)
	{
		// Said without allocating. The half-built engine is not shut down.
		std::fprintf(stderr, "Out of memory while %s: a request for %llu bytes failed\n", Doing, static_cast<unsigned long long>(OutOfMemory.Size));
	}
	catch (const std::bad_alloc&)
	{
		std::fprintf(stderr, "Out of memory while %s\n", Doing);
	}
	std::fflush(stderr);
	return 3;
}
}

// Doing lives out here and is passed by reference, so the handlers see the step that was current
// when memory ran out. It points only at string literals, which need no allocation.
int32 GuardedMain(const std::vector<FString>& Args)
{
	const char* Doing = "reading the command line";
	return ReportingOutOfMemory(Doing, [&] { return RunEngineLoop(Args, Doing); });
}

// The bytes are converted inside the guarded call, so running out of memory there is reported as
// well.
int32 GuardedMain(int ArgC, char** ArgV)
{
	const char* Doing = "reading the command line";
	return ReportingOutOfMemory(Doing, [&] { return RunEngineLoop(FPlatformProcess::ArgumentsFromBytes(ArgC, ArgV), Doing); });
}
