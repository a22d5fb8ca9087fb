#include "LaunchEngineLoop.h"

#include "Engine/PackagedContent.h"
#include "HAL/PlatformMisc.h"
#include "Misc/FeedbackContext.h"
#include "UObject/ConstructorHelpers.h"
#include "Misc/CoreGlobals.h"
#include "Modules/ModuleDescriptor.h"
#include "Modules/ModuleManager.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY_STATIC(LogInit, Log, All);
DEFINE_LOG_CATEGORY_STATIC(LogExit, Log, All);

namespace
{
// The project descriptor's module list: the game module, in the default phase.
std::vector<FModuleDescriptor> ProjectModules()
{
	return {FModuleDescriptor{FName(FApp::GetProjectName()), ELoadingPhase::Default}};
}
}

bool FEngineLoop::ParseCommandLine(const std::vector<FString>& Args, FEngineOptions& OutOptions, FString& OutError)
{
	for (const FString& Arg : Args)
	{
		if (!Arg.StartsWith(TEXT("-")))
		{
			OutOptions.Project = Arg;
			continue;
		}
		const FString Name = Arg.RightChop(1);
		if (Name.Equals(TEXT("Unattended"), true))
		{
			OutOptions.bUnattended = true;
		}
		else if (Name.Equals(TEXT("Quiet"), true))
		{
			OutOptions.bQuiet = true;
		}
		else if (Name.Equals(TEXT("NoContent"), true))
		{
			OutOptions.bNoContent = true;
		}
		else if (Name.Left(8).Equals(TEXT("Content="), true) && Name.Len() > 8)
		{
			OutOptions.ContentFolder = Name.RightChop(8);
		}
		else
		{
			OutError = FString::Printf(TEXT("Unknown option '%s'"), *Arg);
			return false;
		}
	}
	return true;
}

bool FEngineLoop::PreInit(const FEngineOptions& Options)
{
	GLog->SetConsoleEnabled(!Options.bQuiet);
	if (!Options.Project.IsEmpty() && !FApp::SetProjectNameFromCommandLine(Options.Project))
	{
		UE_LOG(LogInit, Display, TEXT("Ignoring project '%s' on the command line: this executable serves '%s'"), *Options.Project, FApp::GetProjectName());
	}
	UE_LOG(LogInit, Display, TEXT("Running engine for game: %s"), FApp::GetProjectName());
	UE_LOG(LogInit, Log, TEXT("Target name: %s"), FPlatformMisc::GetUBTTargetName());
	UE_LOG(LogInit, Log, TEXT("Engine directory: %s"), *FPaths::EngineDir());

	FAppState::SetUnattended(Options.bUnattended);
	if (!Options.bNoContent)
	{
		Content = std::make_unique<FPackagedContent>(Options.ContentFolder.IsEmpty() ? FPlatformProcess::BaseDir() + TEXT("Content") : Options.ContentFolder);
		SetContentClassLoader(Content.get());
		UE_LOG(LogInit, Log, TEXT("Packaged content: %s"), *Content->GetRootFolder());
	}
	else
	{
		UE_LOG(LogInit, Log, TEXT("Running without packaged content"));
	}

	// The object system starts: every class built into the executable gets its class object and
	// its default object.
	ProcessNewlyLoadedUObjects();
	std::vector<std::pair<FString, FString>> ByPackage;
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
		UE_LOG(LogInit, Log, TEXT("Constructed %s: %s"), *Package, *Classes);
	}

	// What went wrong while the default objects were built is shown to the user once.
	const std::vector<FString> Errors = GetDefaultPropertiesFeedbackContext().GetErrors();
	if (!Errors.empty() && !FAppState::IsUnattended())
	{
		FString Lines;
		for (const FString& Error : Errors)
		{
			Lines += Error + TEXT("\n");
		}
		FMessageDialog::Open(FString::Format(TEXT("Default Property warnings and errors:\n{0}"), {Lines}));
	}

	FString FailReason;
	for (ELoadingPhase Phase : {ELoadingPhase::PreDefault, ELoadingPhase::Default, ELoadingPhase::PostDefault})
	{
		if (!FModuleDescriptor::LoadModulesForPhase(Phase, ProjectModules(), FailReason))
		{
			return false;
		}
	}
	return true;
}

void FEngineLoop::Exit()
{
	RequestEngineExit(TEXT("Shutting down"));
	FModuleManager::Get().UnloadModulesAtShutdown();
	SetContentClassLoader(nullptr);
	UE_LOG(LogExit, Log, TEXT("Exiting."));
}

int32 GuardedMain(int ArgC, char** ArgV)
{
	std::vector<FString> Args;
	for (int I = 1; I < ArgC; ++I)
	{
		Args.push_back(FString::FromUtf8(ArgV[I]));
	}
	FEngineOptions Options;
	FString Error;
	if (!FEngineLoop::ParseCommandLine(Args, Options, Error))
	{
		UE_LOG(LogInit, Error, TEXT("%s"), *Error);
		return 2;
	}
	FEngineLoop EngineLoop;
	if (!EngineLoop.PreInit(Options))
	{
		EngineLoop.Exit();
		return 1;
	}
	EngineLoop.Exit();
	return 0;
}
