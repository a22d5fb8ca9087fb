// The source of the classes that are not built into the executable.
#pragma once

#include "Containers/EngineString.h"

// Where classes not yet in memory come from: the engine installs the packaged content's loader.
class IContentClassLoader
{
public:
	virtual ~IContentClassLoader() = default;
	// Makes the objects of the content package at PackagePath ("/Game/Folder/Asset"); false when the
	// content has no such package.
	virtual bool LoadPackage(const FString& PackagePath) = 0;
};
void SetContentClassLoader(IContentClassLoader* Loader);
