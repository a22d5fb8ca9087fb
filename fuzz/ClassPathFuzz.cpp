// The class finder's path handling over arbitrary paths: stripping a quoted path, building the class
// path, loading the package from the packaged content and checking the class, inside an object
// constructor as the finder requires. A path with exactly one apostrophe stops the process by design
// and is left out.
#include "ClassFinder.h"
#include "ContentFixture.h"
#include "GameFramework/Pawn.h"
#include "HAL/PlatformMisc.h"
#include "Misc/OutputDeviceRedirector.h"
#include "TestActors.h"
#include "UObject/CompiledInDefer.h"
#include "UObject/ContentClassLoader.h"
#include "UObject/Package.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace
{
FTestContent GContent;
FString GPath;

void FindPawnClass()
{
	FClassFinder<APawn> Finder(*GPath);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	static const bool bStarted = [] {
		GLog->SetConsoleEnabled(false);
		SetContentClassLoader(&GContent);
		ProcessNewlyLoadedUObjects();
		return true;
	}();
	(void)bStarted;

	const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
	// The finder takes a zero-terminated path: it ends at the first zero.
	GPath = FString(*FString::FromUtf8(Text));
	const FStringView Path = GPath.View();
	if (std::count(Path.begin(), Path.end(), TCHAR('\'')) == 1)
	{
		return 0;
	}
	UConstructorProbe::Action = &FindPawnClass;
	NewObject<UConstructorProbe>(GetTransientPackage());
	UConstructorProbe::Action = nullptr;
	FPlatformMisc::ClearCapturedDebugOutput();

	// The probes of earlier inputs go, as in a long-running game.
	static int32 Runs = 0;
	if (++Runs % 4096 == 0)
	{
		CollectGarbage();
	}
	return 0;
}
