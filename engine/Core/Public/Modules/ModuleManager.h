// The module manager: the registry of the modules linked into the executable and of the loaded ones.
// Statically linked modules register an initialiser during static initialisation (before the
// manager may otherwise exist: it is made on first use); the manager moves pending registrations
// into its table in registration order each time it loads a module that is not yet loaded. Loading
// calls the initialiser once and then the module's start-up.
#pragma once

#include "Containers/EngineString.h"
#include "CoreTypes.h"
#include "Delegates/Delegate.h"
#include "Modules/ModuleInterface.h"
#include "UObject/NameTypes.h"

#include <new>
#include <utility>
#include <vector>

using FInitializeStaticallyLinkedModule = TDelegate<IModuleInterface*()>;

enum class EModuleLoadResult : uint8
{
	Success,
	FileNotFound,
	FailedToInitialize,
};

class FModuleManager
{
public:
	// The one manager, made on first use under a thread-safe one-time initialisation.
	static FModuleManager& Get();
	// Modules still loaded at process exit are shut down and destroyed then.
	~FModuleManager() { UnloadModulesAtShutdown(); }

	// Appends (name, a copy of the initialiser) to the pending registrations.
	void RegisterStaticallyLinkedModule(const FLazyName& InModuleName, const FInitializeStaticallyLinkedModule& InInitializerDelegate);

	// Returns the loaded module, loading it first: FileNotFound when no initialiser is registered
	// under the name, FailedToInitialize when the initialiser returns none (start-up is then not called).
	IModuleInterface* LoadModuleWithFailureReason(FName InModuleName, EModuleLoadResult& OutFailureReason);
	IModuleInterface* LoadModule(FName InModuleName);
	IModuleInterface* GetModule(FName InModuleName) const;
	bool IsModuleLoaded(FName InModuleName) const { return GetModule(InModuleName) != nullptr; }

	// Shuts down and destroys the loaded modules, the last loaded first.
	void UnloadModulesAtShutdown();

	using FPendingModule = std::pair<FLazyName, FInitializeStaticallyLinkedModule>;
	const std::vector<FPendingModule>& GetPendingStaticallyLinkedModules() const { return PendingStaticallyLinkedModuleInitializers; }
	// Names in the initialiser table, in registration order.
	std::vector<FName> GetStaticallyLinkedModuleNames() const;

private:
	void ProcessPendingStaticallyLinkedModules();

	std::vector<FPendingModule> PendingStaticallyLinkedModuleInitializers;
	std::vector<std::pair<FName, FInitializeStaticallyLinkedModule>> StaticallyLinkedModuleInitializers;
	std::vector<std::pair<FName, IModuleInterface*>> LoadedModules;
};

// Registers ModuleClass as a statically linked module at static initialisation. Has no data and
// no destructor.
template <class ModuleClass>
class FStaticallyLinkedModuleRegistrant
{
public:
	explicit FStaticallyLinkedModuleRegistrant(const TCHAR* InModuleName)
	{
		const FLazyName ModuleName(InModuleName);
		FInitializeStaticallyLinkedModule InitializerDelegate =
			FInitializeStaticallyLinkedModule::CreateRaw(this, &FStaticallyLinkedModuleRegistrant::InitializeModule);
		FModuleManager::Get().RegisterStaticallyLinkedModule(ModuleName, InitializerDelegate);
	}

	// Makes a new module object each call; none when the allocation yields nothing.
	IModuleInterface* InitializeModule() { return new (std::nothrow) ModuleClass(); }
};

// The module object of a module with no behaviour of its own.
class FDefaultModuleImpl : public IModuleInterface
{
};

class FDefaultGameModuleImpl : public FDefaultModuleImpl
{
public:
	bool IsGameModule() const override { return true; }
};

#define PREPROCESSOR_TO_STRING_INNER(x) #x
#define PREPROCESSOR_TO_STRING(x) PREPROCESSOR_TO_STRING_INNER(x)

#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName) static FStaticallyLinkedModuleRegistrant<ModuleImplClass> ModuleRegistrant##ModuleName(TEXT(#ModuleName));

#define IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) IMPLEMENT_MODULE(ModuleImplClass, ModuleName)

// A primary game module defines these in its registration file.
#include "Modules/GameModule.h"
