/*
 * Runs action handlers held in one of three kinds of delegate, and stores an input component's
 * action bindings. BoundDelegateType selects the one delegate that Unbind, IsBound and Execute
 * use. AddActionBinding numbers each binding and marks press and release pairs, which UPlayerInput
 * lets one key at a time hold.
 */
#include "Components/InputComponent.h"

DEFINE_LOG_CATEGORY_STATIC(LogInput, Log, All);

void FInputActionUnifiedDelegate::Unbind()
{
	switch (BoundDelegateType)
	{
	case EBoundDelegate::Delegate:
		FuncDelegate.Unbind();
		break;
	case EBoundDelegate::DelegateWithKey:
		FuncDelegateWithKey.Unbind();
		break;
	case EBoundDelegate::DynamicDelegate:
		FuncDynDelegate.Unbind();
		break;
	case EBoundDelegate::Unbound:
		break;
	}
	BoundDelegateType = EBoundDelegate::Unbound;
}

bool FInputActionUnifiedDelegate::IsBound() const
{
	switch (BoundDelegateType)
	{
	case EBoundDelegate::Delegate:
		return FuncDelegate.IsBound();
	case EBoundDelegate::DelegateWithKey:
		return FuncDelegateWithKey.IsBound();
	case EBoundDelegate::DynamicDelegate:
		return FuncDynDelegate.IsBound();
	case EBoundDelegate::Unbound:
		break;
	}
	return false;
}

void FInputActionUnifiedDelegate::Execute(const FKey& Key) const
{
	switch (BoundDelegateType)
	{
	case EBoundDelegate::Delegate:
		FuncDelegate.ExecuteIfBound();
		break;
	case EBoundDelegate::DelegateWithKey:
		FuncDelegateWithKey.ExecuteIfBound(Key);
		break;
	case EBoundDelegate::DynamicDelegate:
		// The stand-in runs no scripts: a script function bound by name has nothing to call.
		if (FuncDynDelegate.IsBound())
		{
			ENGINE_LOG(LogInput, Verbose, TEXT("Script function %s has no native body"), *FuncDynDelegate.FunctionName.ToString());
		}
		break;
	case EBoundDelegate::Unbound:
		break;
	}
}

UInputComponent::UInputComponent(const FObjectInitializer& ObjectInitializer) : UActorComponent(ObjectInitializer)
{
}

FInputActionBinding& UInputComponent::AddActionBinding(FInputActionBinding Binding)
{
	// Shared by all input components, so handles differ across them too; the first is 1.
	static int32 NextHandle = 0;
	Binding.Handle = ++NextHandle;
	if (Binding.KeyEvent == IE_Pressed || Binding.KeyEvent == IE_Released)
	{
		const EInputEvent PairEvent = Binding.KeyEvent == IE_Pressed ? IE_Released : IE_Pressed;
		for (FInputActionBinding& Existing : ActionBindings)
		{
			// Whichever half comes second marks both: a Jump press stays unpaired until a Jump
			// release is added to the same component.
			if (Existing.ActionName == Binding.ActionName && Existing.KeyEvent == PairEvent)
			{
				Existing.bPaired = true;
				Binding.bPaired = true;
			}
		}
	}
	ActionBindings.push_back(std::move(Binding));
	// Refers into the list, so adding another binding may leave this reference dangling.
	return ActionBindings.back();
}
