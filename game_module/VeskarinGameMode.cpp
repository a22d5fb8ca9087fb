#include "VeskarinGameMode.h"

AVeskarinGameMode::AVeskarinGameMode() : AGameModeBase(FObjectInitializer::Get())
{
}
