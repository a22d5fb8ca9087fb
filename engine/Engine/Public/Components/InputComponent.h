// UInputComponent: an actor's bindings of named actions, named axes and touch events to handlers.
// Bindings are plain data in three lists; the player's input processing runs them each frame. A
// binding consumes the input it takes (components below on the input stack don't see it) and does
// not run while the game is paused, unless told otherwise. Handlers are held through weak object
// references: a binding never keeps its object alive, and does nothing once the object is gone.
#pragma once

#include "Components/ActorComponent.h"
#include "InputCoreTypes.h"
#include "Templates/SharedPointer.h"
#include "UObject/DelegateInstancesUObject.h"
#include "UObject/WeakObjectPtr.h"
#include "InputComponent.generated.h"

enum EInputEvent : uint8
{
	IE_Pressed = 0,
	IE_Released = 1,
	IE_Repeat = 2,
	IE_DoubleClick = 3,
	IE_Axis = 4,
	IE_MAX = 5,
};

using FInputActionHandlerSignature = TDelegate<void()>;
using FInputActionHandlerWithKeySignature = TDelegate<void(FKey)>;
using FInputAxisHandlerSignature = TDelegate<void(float)>;
using FInputTouchHandlerSignature = TDelegate<void(ETouchIndex::Type, FVector)>;

// A handler bound by name to a reflected function of an object.
struct FScriptDelegate
{
	FWeakObjectPtr Object;
	FName FunctionName;
	bool IsBound() const { return Object.IsValid() && !FunctionName.IsNone(); }
	void Unbind()
	{
		Object.Reset();
		FunctionName = NAME_None;
	}
};

struct FInputBinding
{
	bool bConsumeInput = true;
	bool bExecuteWhenPaused = false;
};

// The handler of an action: one of a method, a method that receives the key, or a script function.
struct FInputActionUnifiedDelegate
{
	enum class EBoundDelegate : uint8
	{
		Unbound,
		Delegate,
		DelegateWithKey,
		DynamicDelegate
	};

	template <class UserClass>
	void BindDelegate(UserClass* Object, typename FInputActionHandlerSignature::template TMethodPtr<UserClass> Method)
	{
		Unbind();
		BoundDelegateType = EBoundDelegate::Delegate;
		FuncDelegate.BindUObject(Object, Method);
	}
	// Binds a script function by name.
	void BindDynamic(UObject* Object, FName FunctionName)
	{
		Unbind();
		BoundDelegateType = EBoundDelegate::DynamicDelegate;
		FuncDynDelegate.Object = Object;
		FuncDynDelegate.FunctionName = FunctionName;
	}
	void Unbind();
	bool IsBound() const;
	// Calls the bound handler, if its object still lives.
	void Execute(const FKey& Key) const;
	EBoundDelegate GetBoundType() const { return BoundDelegateType; }
	const FInputActionHandlerSignature& GetDelegate() const { return FuncDelegate; }

private:
	FInputActionHandlerSignature FuncDelegate;
	FInputActionHandlerWithKeySignature FuncDelegateWithKey;
	FScriptDelegate FuncDynDelegate;
	EBoundDelegate BoundDelegateType = EBoundDelegate::Unbound;
};

// The handler of an axis or touch binding: a shared holder for a method, and one for a script function.
template <typename SignatureType>
struct TInputUnifiedDelegate
{
	template <class UserClass>
	void BindDelegate(UserClass* Object, typename SignatureType::template TMethodPtr<UserClass> Method)
	{
		FuncDynDelegate.Reset();
		TSharedPtr<SignatureType> NewHolder = MakeShared<SignatureType>();
		NewHolder->BindUObject(Object, Method);
		FuncDelegate = NewHolder;
	}
	bool IsBound() const { return (FuncDelegate && FuncDelegate->IsBound()) || (FuncDynDelegate && FuncDynDelegate->IsBound()); }
	const SignatureType* GetDelegate() const { return FuncDelegate.Get(); }
	const TSharedPtr<SignatureType>& GetDelegateHolder() const { return FuncDelegate; }
	const TSharedPtr<FScriptDelegate>& GetDynamicDelegateHolder() const { return FuncDynDelegate; }
	void BindDynamic(UObject* Object, FName FunctionName)
	{
		FuncDelegate.Reset();
		FuncDynDelegate = MakeShared<FScriptDelegate>();
		FuncDynDelegate->Object = Object;
		FuncDynDelegate->FunctionName = FunctionName;
	}

private:
	TSharedPtr<SignatureType> FuncDelegate;
	TSharedPtr<FScriptDelegate> FuncDynDelegate;
};

struct FInputActionBinding : FInputBinding
{
	FInputActionBinding(FName InActionName, EInputEvent InKeyEvent) : ActionName(InActionName), KeyEvent(InKeyEvent) {}
	FInputActionBinding(FInputActionBinding&&) = default;
	FInputActionBinding& operator=(FInputActionBinding&&) = default;
	FInputActionBinding(const FInputActionBinding&) = delete;

	FName GetActionName() const { return ActionName; }
	bool IsPaired() const { return bPaired; }
	int32 GetHandle() const { return Handle; }

	FName ActionName;
	EInputEvent KeyEvent;
	FInputActionUnifiedDelegate ActionDelegate;

private:
	friend class UInputComponent;
	bool bPaired = false;
	int32 Handle = INDEX_NONE;
};

struct FInputAxisBinding : FInputBinding
{
	explicit FInputAxisBinding(FName InAxisName) : AxisName(InAxisName) {}
	FName AxisName;
	TInputUnifiedDelegate<FInputAxisHandlerSignature> AxisDelegate;
	// The value of the last evaluation.
	float AxisValue = 0.f;

private:
	friend class UPlayerInput;
	// Where the player input's key maps of that version keep this axis's keys, as looked up for
	// ResolvedAxisName; looked up again when either changes.
	uint64 KeyMapVersion = 0;
	FName ResolvedAxisName;
	int32 FirstAxisKey = 0;
	int32 NumAxisKeys = 0;
};

struct FInputTouchBinding : FInputBinding
{
	explicit FInputTouchBinding(EInputEvent InKeyEvent) : KeyEvent(InKeyEvent) {}
	EInputEvent KeyEvent;
	TInputUnifiedDelegate<FInputTouchHandlerSignature> TouchDelegate;
};

UCLASS()
class UInputComponent : public UActorComponent
{
	GENERATED_BODY()
public:
	explicit UInputComponent(const FObjectInitializer& ObjectInitializer);

	// Each adds a binding at the end of its list (equal bindings are not merged) and returns it.
	template <class UserClass>
	FInputActionBinding& BindAction(
		FName ActionName, EInputEvent KeyEvent, UserClass* Object, typename FInputActionHandlerSignature::template TMethodPtr<UserClass> Func)
	{
		FInputActionBinding Binding(ActionName, KeyEvent);
		Binding.ActionDelegate.BindDelegate(Object, Func);
		return AddActionBinding(std::move(Binding));
	}
	template <class UserClass>
	FInputAxisBinding& BindAxis(FName AxisName, UserClass* Object, typename FInputAxisHandlerSignature::template TMethodPtr<UserClass> Func)
	{
		FInputAxisBinding Binding(AxisName);
		Binding.AxisDelegate.BindDelegate(Object, Func);
		AxisBindings.push_back(std::move(Binding));
		return AxisBindings.back();
	}
	template <class UserClass>
	FInputTouchBinding& BindTouch(EInputEvent KeyEvent, UserClass* Object, typename FInputTouchHandlerSignature::template TMethodPtr<UserClass> Func)
	{
		FInputTouchBinding Binding(KeyEvent);
		Binding.TouchDelegate.BindDelegate(Object, Func);
		TouchBindings.push_back(std::move(Binding));
		return TouchBindings.back();
	}

	// Moves Binding into the list, gives it a handle and pairs it with an earlier binding of the same
	// action and the opposite event.
	FInputActionBinding& AddActionBinding(FInputActionBinding Binding);

	const std::vector<FInputActionBinding>& GetActionBindings() const { return ActionBindings; }
	std::vector<FInputAxisBinding>& GetAxisBindings() { return AxisBindings; }
	const std::vector<FInputAxisBinding>& GetAxisBindings() const { return AxisBindings; }
	const std::vector<FInputTouchBinding>& GetTouchBindings() const { return TouchBindings; }

	// Cuts components below this one off the input stack while set.
	bool bBlockInput = false;

private:
	std::vector<FInputActionBinding> ActionBindings;
	std::vector<FInputAxisBinding> AxisBindings;
	std::vector<FInputTouchBinding> TouchBindings;
};
