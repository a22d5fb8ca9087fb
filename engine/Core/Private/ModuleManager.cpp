/*
 * Keeps the statically linked modules and creates each one when it is first asked for.
 * Registration only puts a name and an initializer in a pending list; the next load that needs
 * them resolves the names and moves the entries to the list it searches. A created module goes
 * into LoadedModules, which answers later requests and, read from the back, gives the order of
 * shutdown.
 */
#include "Modules/ModuleManager.h"

#include "Logging/LogMacros.h"
#include "Misc/StartupRecord.h"

#include <algorithm>

DEFINE_LOG_CATEGORY_STATIC(LogModuleManager, Log, All);

FModuleManager& FModuleManager::Get()
{
	static FModuleManager Manager;
	return Manager;
}

void FModuleManager::RegisterStaticallyLinkedModule(const FLazyName& InModuleName, const FInitializeStaticallyLinkedModule& InInitializerDelegate)
{
	FStartupRecord::Add(EStartupEvent::ModuleRegistered, InModuleName.GetLiteral());
	// The name stays unresolved here, so registering does not need the name table.
	PendingStaticallyLinkedModuleInitializers.emplace_back(InModuleName, InInitializerDelegate);
}

void FModuleManager::ProcessPendingStaticallyLinkedModules()
{
	for (FPendingModule& Pending : PendingStaticallyLinkedModuleInitializers)
	{
		StaticallyLinkedModuleInitializers.emplace_back(Pending.first.Resolve(), std::move(Pending.second));
	}
	PendingStaticallyLinkedModuleInitializers.clear();
}

// Leaves out modules that are still in the pending list.
std::vector<FName> FModuleManager::GetStaticallyLinkedModuleNames() const
{
	std::vector<FName> Names;
	for (const auto& Entry : StaticallyLinkedModuleInitializers)
	{
		Names.push_back(Entry.first);
	}
	return Names;
}

IModuleInterface* FModuleManager::GetModule(FName InModuleName) const
{
	const auto Found = std::find_if(LoadedModules.begin(), LoadedModules.end(), [&](const auto& Entry) { return Entry.first == InModuleName; });
	return Found == LoadedModules.end() ? nullptr : Found->second;
}

IModuleInterface* FModuleManager::LoadModuleWithFailureReason(FName InModuleName, EModuleLoadResult& OutFailureReason)
{
	OutFailureReason = EModuleLoadResult::Success;
	if (IModuleInterface* Loaded = GetModule(InModuleName))
	{
		return Loaded;
	}
	// Repeated for each module not yet loaded, because others may have registered since the last
	// call.
	ProcessPendingStaticallyLinkedModules();
	const auto Initializer = std::find_if(
		StaticallyLinkedModuleInitializers.begin(), StaticallyLinkedModuleInitializers.end(), [&](const auto& Entry) { return Entry.first == InModuleName; });
	if (Initializer == StaticallyLinkedModuleInitializers.end())
	{
		OutFailureReason = EModuleLoadResult::FileNotFound;
		return nullptr;
	}
	FStartupRecord::Add(EStartupEvent::ModuleLoading, *InModuleName.ToString());
	ENGINE_LOG(LogModuleManager, Verbose, TEXT("Initializing module '%s'"), *InModuleName.ToString());
	IModuleInterface* Module = Initializer->second.Execute();
	if (!Module)
	{
		OutFailureReason = EModuleLoadResult::FailedToInitialize;
		return nullptr;
	}
	// Listed before StartupModule() runs, so a request for the same name made from there finds
	// this object instead of creating a second one. A module loaded from there lands further back
	// and is therefore shut down first.
	LoadedModules.emplace_back(InModuleName, Module);
	Module->StartupModule();
	FStartupRecord::Add(EStartupEvent::ModuleLoaded, *InModuleName.ToString());
	return Module;
}

IModuleInterface* FModuleManager::LoadModule(FName InModuleName)
{
	EModuleLoadResult Ignored;
	return LoadModuleWithFailureReason(InModuleName, Ignored);
}

void FModuleManager::UnloadModulesAtShutdown()
{
	while (!LoadedModules.empty())
	{
		IModuleInterface* Module = LoadedModules.back().second;
		// Removed before ShutdownModule(), so GetModule() no longer returns a module that is going
		// away.
		LoadedModules.pop_back();
		Module->ShutdownModule();
		// The manager owns the objects that the initializers returned.
		delete Module;
	}
}
