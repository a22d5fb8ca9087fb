// UWorld: the actors of one play session and its time. Actors are spawned into it and ticked by
// it; its delta seconds are those of the frame being run.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "World.generated.h"

class AActor;
class AGameModeBase;
class APlayerController;

UCLASS(Transient)
class UWorld : public UObject
{
	GENERATED_BODY()
public:
	explicit UWorld(const FObjectInitializer& ObjectInitializer);

	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);
	UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }

	// Makes a world in the transient package, kept in the root set until DestroyWorld.
	static UWorld* CreateWorld(FName Name);
	// Destroys every actor and lets the world be collected.
	void DestroyWorld();

	// Constructs an actor of Class (which must be an actor class) in this world at the place given,
	// registers its components and begins its play; none when Class is not an actor class.
	AActor* SpawnActor(UClass* Class, const FVector& Location = FVector(), const FRotator& Rotation = FRotator(), FName Name = NAME_None);
	template <class T>
	T* SpawnActor(UClass* Class = nullptr, const FVector& Location = FVector(), const FRotator& Rotation = FRotator())
	{
		return Cast<T>(SpawnActor(Class ? Class : T::StaticClass(), Location, Rotation));
	}
	// Forgets a destroyed actor.
	void RemoveActor(AActor* Actor);
	const std::vector<AActor*>& GetActors() const { return Actors; }

	// Runs one frame of DeltaSeconds: the player controllers' input, then (unless paused) every
	// actor and its ticking components.
	void Tick(float DeltaSeconds);
	float GetDeltaSeconds() const { return DeltaTimeSeconds; }
	// The frame's length; Tick sets it.
	float DeltaTimeSeconds = 0.f;
	// Seconds played, paused frames not counted.
	double GetTimeSeconds() const { return TimeSeconds; }

	bool IsPaused() const { return bPaused; }
	void SetPaused(bool bNewPaused) { bPaused = bNewPaused; }

	void SetGameMode(AGameModeBase* GameMode) { AuthorityGameMode = GameMode; }

private:
	std::vector<AActor*> Actors;
	AGameModeBase* AuthorityGameMode = nullptr;
	// Double precision holds the sum of float frame times exactly for days of play.
	double TimeSeconds = 0.0;
	bool bPaused = false;
};
