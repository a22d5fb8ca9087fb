#include "VeskarinGameMode.h"

#include "ClassFinder.h"
#include "GameFramework/Pawn.h"

AVeskarinGameMode::AVeskarinGameMode() : AGameModeBase(FObjectInitializer::Get())
{
	// Looked up once per process, by the first construction (the default object's); the language
	// makes that one-time construction thread-safe and arms the finder's destruction at exit.
	static FClassFinder<APawn> PlayerPawnClass(TEXT("/Game/KellowKit/Blueprints/KellowCharacter"));
	if (PlayerPawnClass.FoundClass && PlayerPawnClass.FoundClass->IsChildOf(APawn::StaticClass()))
	{
		DefaultPawnClass = PlayerPawnClass.FoundClass;
	}
}
