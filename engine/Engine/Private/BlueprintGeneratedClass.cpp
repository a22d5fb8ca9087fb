/*
 * Binds the input actions declared by the blueprint classes in a class's ancestry to one object's
 * functions, by name.
 */
#include "Engine/BlueprintGeneratedClass.h"

#include <vector>

void UBlueprintGeneratedClass::BindInputDelegates(const UClass* Class, UInputComponent* Component, UObject* Object)
{
	std::vector<const UBlueprintGeneratedClass*> Chain;
	for (const UClass* C = Class; C; C = C->GetSuperClass())
	{
		if (const UBlueprintGeneratedClass* Blueprint = Cast<UBlueprintGeneratedClass>(C))
		{
			// The walk goes from derived to base, so inserting at the front reverses it: for
			// blueprints C over B over A the chain is A, B, C.
			Chain.insert(Chain.begin(), Blueprint);
		}
	}
	for (const UBlueprintGeneratedClass* Blueprint : Chain)
	{
		for (const FBlueprintInputActionBinding& Declared : Blueprint->InputActionBindings)
		{
			FInputActionBinding Binding(Declared.ActionName, Declared.Event);
			Binding.ActionDelegate.BindDynamic(Object, Declared.FunctionName);
			Component->AddActionBinding(std::move(Binding));
		}
	}
}
