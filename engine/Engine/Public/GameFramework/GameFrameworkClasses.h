// The game framework's small classes, each in its own header; the engine loop still includes them
// all from here.
#pragma once

#include "GameFramework/DefaultPawn.h"
#include "GameFramework/GameSession.h"
#include "GameFramework/GameStateBase.h"
#include "GameFramework/HUD.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerStart.h"
#include "GameFramework/PlayerState.h"
#include "GameFramework/ServerStatReplicator.h"
#include "GameFramework/SpectatorPawn.h"
