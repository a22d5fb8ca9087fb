// ACharacter: a walking pawn with a collision capsule as its root, a movement component and a
// skeletal mesh. Jump and StopJumping ask the movement component for a jump.
#pragma once

#include "GameFramework/Pawn.h"
#include "Character.generated.h"

class UCapsuleComponent;
class UCharacterMovementComponent;
class USkeletalMeshComponent;

UCLASS(config = Game)
class ACharacter : public APawn
{
	GENERATED_BODY()
public:
	explicit ACharacter(const FObjectInitializer& ObjectInitializer);

	static const FName CapsuleComponentName;
	static const FName CharacterMovementComponentName;
	static const FName MeshComponentName;

	UCapsuleComponent* GetCapsuleComponent() const { return CapsuleComponent; }
	UCharacterMovementComponent* GetCharacterMovement() const { return CharacterMovement; }
	USkeletalMeshComponent* GetMesh() const { return Mesh; }

	virtual void Jump();
	virtual void StopJumping();
	// Stops the character and forgets client-side movement prediction, then restarts as a pawn.
	void PawnClientRestart() override;

	// Held while jump is pressed.
	bool bPressedJump = false;
	// Set by each Jump: the movement component makes one jump attempt for it when it next runs,
	// even when the key went up in the same frame, and clears it.
	bool bJumpRequested = false;

private:
	UPROPERTY()
	UCapsuleComponent* CapsuleComponent;
	UPROPERTY()
	UCharacterMovementComponent* CharacterMovement;
	UPROPERTY()
	USkeletalMeshComponent* Mesh;
};
