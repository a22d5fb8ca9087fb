// UBlueprintGeneratedClass: a class made from packaged content, with a native parent. Its objects are
// made by the parent's constructor; the input bindings it declares are added to a pawn's input
// component behind the native ones, bound by name to script functions.
#pragma once

#include "Components/InputComponent.h"
#include "UObject/Class.h"
#include "BlueprintGeneratedClass.generated.h"

struct FBlueprintInputActionBinding
{
	FName ActionName;
	EInputEvent Event = IE_Pressed;
	FName FunctionName;
};

UCLASS()
class UBlueprintGeneratedClass : public UClass
{
	GENERATED_BODY()
public:
	using UClass::UClass;

	std::vector<FBlueprintInputActionBinding> InputActionBindings;

	// Adds the bindings that Class and its Blueprint parents declare, parents first, to Component.
	static void BindInputDelegates(const UClass* Class, UInputComponent* Component, UObject* Object);
};
