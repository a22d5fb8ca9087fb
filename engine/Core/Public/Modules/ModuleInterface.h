// The interface of a loaded module. The module manager owns every module object it creates.
#pragma once

class IModuleInterface
{
public:
	virtual ~IModuleInterface() = default;
	// Called once, right after the module's initialiser made the object.
	virtual void StartupModule() {}
	virtual void PreUnloadCallback() {}
	virtual void PostLoadCallback() {}
	// Called once before the object is destroyed.
	virtual void ShutdownModule() {}
	virtual bool SupportsDynamicReloading() { return true; }
	virtual bool SupportsAutomaticShutdown() { return true; }
	virtual bool IsGameModule() const { return false; }
};
