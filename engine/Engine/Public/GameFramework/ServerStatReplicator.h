// AServerStatReplicator: passes the server's statistics to clients. The stand-in gives it nothing
// beyond AInfo.
#pragma once

#include "GameFramework/Info.h"
#include "ServerStatReplicator.generated.h"

UCLASS(NotPlaceable)
class AServerStatReplicator : public AInfo
{
	GENERATED_BODY()
public:
	using AInfo::AInfo;
};
