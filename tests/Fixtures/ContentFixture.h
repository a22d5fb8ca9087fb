#pragma once

// Packaged content for tests: the game's own content folder and the tests' folder, both at "/Game/".
#include "Engine/PackagedContent.h"

struct FTestContent : IContentClassLoader
{
	FPackagedContent Game{FString::FromUtf8(VESKARIN_CONTENT_DIR)};
	FPackagedContent Tests{FString::FromUtf8(VESKARIN_TEST_CONTENT_DIR)};
	bool LoadPackage(const FString& PackagePath) override { return Game.LoadPackage(PackagePath) || Tests.LoadPackage(PackagePath); }
	int32 GetPackagesRead() const { return Game.GetPackagesRead() + Tests.GetPackagesRead(); }
};
