/*
 * Loads the modules of one loading phase through FModuleManager, in list order, and stops at the
 * first failure.
 */
#include "Modules/ModuleDescriptor.h"

#include "Logging/LogMacros.h"
#include "Modules/ModuleManager.h"

DEFINE_LOG_CATEGORY_STATIC(LogModuleManager, Log, All);

bool FModuleDescriptor::LoadModulesForPhase(ELoadingPhase Phase, const std::vector<FModuleDescriptor>& Modules, FString& OutFailReason)
{
	for (const FModuleDescriptor& Module : Modules)
	{
		if (Module.LoadingPhase != Phase)
		{
			continue;
		}
		EModuleLoadResult Result = EModuleLoadResult::Success;
		// Success is judged by the result code, not the returned pointer; the code also picks the
		// message below.
		FModuleManager::Get().LoadModuleWithFailureReason(Module.Name, Result);
		if (Result == EModuleLoadResult::Success)
		{
			ENGINE_LOG(LogModuleManager, Log, TEXT("Loaded module '%s'"), *Module.Name.ToString());
			continue;
		}
		OutFailReason = FString::Format(Result == EModuleLoadResult::FileNotFound
				? TEXT("The game module '{0}' could not be found. Please ensure that this module exists and that it is compiled.")
				: TEXT("The game module '{0}' could not be successfully initialized after it was loaded."),
			{Module.Name.ToString()});
		ENGINE_LOG(LogModuleManager, Error, TEXT("%s"), *OutFailReason);
		// Modules loaded before the failing one stay loaded.
		return false;
	}
	return true;
}
