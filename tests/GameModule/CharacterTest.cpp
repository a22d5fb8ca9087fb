// The player character's components and defaults, on the class default object and on a spawned
// character alike.
#include "Camera/CameraComponent.h"
#include "Components/CapsuleComponent.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/SpringArmComponent.h"
#include "UObject/CompiledInDefer.h"
#include "VeskarinCharacter.h"

#include <gtest/gtest.h>

namespace
{
// Gives each test a world of its own, destroyed afterwards; the reflected classes are registered
// once for the whole suite.
class Character : public testing::Test
{
protected:
	static void SetUpTestSuite() { ProcessNewlyLoadedUObjects(); }
	void SetUp() override { World = UWorld::CreateWorld(FName(TEXT("CharacterTestWorld"))); }
	void TearDown() override { World->DestroyWorld(); }

	// Makes a character in one of two ways. Without overrides the world spawns it. With overrides
	// it is constructed directly, with the world as its outer, because they are handed over in the
	// construction parameters; such a character does not pass through SpawnActor. The overrides
	// stay the caller's and must live until the call returns.
	AVeskarinCharacter* Spawn(const FObjectInitializer::FOverrides* Overrides = nullptr)
	{
		if (!Overrides)
		{
			return World->SpawnActor<AVeskarinCharacter>();
		}
		FStaticConstructObjectParameters Params;
		Params.Class = AVeskarinCharacter::StaticClass();
		Params.Outer = World;
		Params.SubobjectOverrides = Overrides;
		// The cast holds because Params.Class was set to this very class above.
		return static_cast<AVeskarinCharacter*>(StaticConstructObject_Internal(Params));
	}

	UWorld* World = nullptr;
};

// Checks one character against the expected rig and values, whether it is the class default object
// or a spawned one. A failed ASSERT leaves this function but not the test that called it, and
// needs the function to return void.
void ExpectDefaults(AVeskarinCharacter* Character)
{
	UCapsuleComponent* Capsule = Character->GetCapsuleComponent();
	EXPECT_EQ(Capsule->CapsuleRadius, 42.f);
	EXPECT_EQ(Capsule->CapsuleHalfHeight, 96.f);
	EXPECT_EQ(Character->BaseTurnRate, 45.f);
	EXPECT_EQ(Character->BaseLookUpRate, 45.f);
	EXPECT_FALSE(Character->bUseControllerRotationPitch);
	EXPECT_FALSE(Character->bUseControllerRotationYaw);
	EXPECT_FALSE(Character->bUseControllerRotationRoll);

	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	EXPECT_TRUE(Movement->bOrientRotationToMovement);
	// The order is pitch, yaw, roll, so the character turns about the vertical axis at 540 degrees
	// a second.
	EXPECT_EQ(Movement->RotationRate, FRotator(0.f, 540.f, 0.f));
	EXPECT_EQ(Movement->JumpZVelocity, 600.f);
	EXPECT_EQ(Movement->AirControl, 0.2f);

	USpringArmComponent* Boom = Character->GetCameraBoom();
	ASSERT_NE(Boom, nullptr);
	EXPECT_EQ(Boom->GetFName(), FName(TEXT("CameraBoom")));
	EXPECT_EQ(Boom->GetOuter(), Character);
	EXPECT_EQ(Boom->GetAttachParent(), Capsule);
	EXPECT_EQ(Character->GetRootComponent(), Capsule);
	EXPECT_TRUE(Boom->GetAttachSocketName().IsNone());
	EXPECT_EQ(Boom->TargetArmLength, 300.f);
	// The arm follows the controller's rotation, while the camera, checked below, does not apply
	// it itself and just rides on the arm's end socket.
	EXPECT_TRUE(Boom->bUsePawnControlRotation);

	UCameraComponent* Camera = Character->GetFollowCamera();
	ASSERT_NE(Camera, nullptr);
	EXPECT_EQ(Camera->GetFName(), FName(TEXT("FollowCamera")));
	EXPECT_EQ(Camera->GetAttachParent(), Boom);
	EXPECT_EQ(Camera->GetAttachSocketName(), FName(TEXT("SpringEndpoint")));
	EXPECT_FALSE(Camera->bUsePawnControlRotation);

	// Both are default subobjects, saved with the character: transient only where the character is.
	for (const UObject* Component : {static_cast<const UObject*>(Boom), static_cast<const UObject*>(Camera)})
	{
		EXPECT_TRUE(Component->HasAnyFlags(RF_DefaultSubObject)) << (Component == Boom ? "CameraBoom" : "FollowCamera");
		// Compared with the character's own flag rather than a fixed value, so the check holds for
		// both kinds of object passed in.
		EXPECT_EQ(Component->HasAnyFlags(RF_Transient), Character->HasAnyFlags(RF_Transient)) << (Component == Boom ? "CameraBoom" : "FollowCamera");
	}
}

TEST_F(Character, DefaultObjectAndSpawnedCharacterHaveTheSameRigAndValues)
{
	AVeskarinCharacter* Default = AVeskarinCharacter::StaticClass()->GetDefaultObject<AVeskarinCharacter>();
	ASSERT_NE(Default, nullptr);
	// Checked first, because ExpectDefaults compares the components with their character: with
	// this flag clear, it proves that the default object's boom and camera are not transient
	// either.
	ASSERT_FALSE(Default->HasAnyFlags(RF_Transient));
	ExpectDefaults(Default);
	EXPECT_TRUE(Default->GetCameraBoom()->HasAnyFlags(RF_DefaultSubObject | RF_ArchetypeObject));

	AVeskarinCharacter* Spawned = Spawn();
	ASSERT_NE(Spawned, nullptr);
	ExpectDefaults(Spawned);
	// A spawned character must own its boom. Sharing the default object's would let a change to
	// one character reach the class defaults.
	EXPECT_NE(Spawned->GetCameraBoom(), Default->GetCameraBoom());
}

TEST_F(Character, RegisteringMakesTheAttachmentsAndPutsTheCameraBehind)
{
	// The default rotation faces along +X, so with an arm of 300 the camera is expected at X = 100
	// - 300 = -200, still at height 96.
	AVeskarinCharacter* Spawned = World->SpawnActor<AVeskarinCharacter>(nullptr, FVector(100.f, 0.f, 96.f), FRotator());
	USpringArmComponent* Boom = Spawned->GetCameraBoom();
	UCameraComponent* Camera = Spawned->GetFollowCamera();
	ASSERT_EQ(Spawned->GetCapsuleComponent()->GetAttachChildren().size(), 2u); // the mesh and the boom
	ASSERT_EQ(Boom->GetAttachChildren().size(), 1u);
	EXPECT_EQ(Boom->GetAttachChildren()[0], Camera);
	// No controller: the arm points along the pawn's own rotation, so the camera sits 300 behind.
	EXPECT_TRUE(Camera->GetComponentLocation().Equals(FVector(-200.f, 0.f, 96.f), 1.e-3f));
}

TEST_F(Character, AskingToLeaveOutTheCameraRigStillMakesIt)
{
	for (const TCHAR* Name : {TEXT("CameraBoom"), TEXT("FollowCamera")})
	{
		// Made anew for each name, so the boom and the camera are each left out alone, never
		// together.
		FObjectInitializer::FOverrides Overrides;
		// A null class for a name is the request to leave that subobject out. The rig must come
		// out complete regardless, with its usual classes and with the camera still attached to
		// the boom.
		Overrides.Add(FName(Name), nullptr);
		AVeskarinCharacter* Spawned = Spawn(&Overrides);
		ASSERT_NE(Spawned->GetCameraBoom(), nullptr);
		ASSERT_NE(Spawned->GetFollowCamera(), nullptr);
		EXPECT_EQ(Spawned->GetCameraBoom()->GetClass(), USpringArmComponent::StaticClass());
		EXPECT_EQ(Spawned->GetFollowCamera()->GetClass(), UCameraComponent::StaticClass());
		EXPECT_EQ(Spawned->GetFollowCamera()->GetAttachParent(), Spawned->GetCameraBoom());
	}
}
}
