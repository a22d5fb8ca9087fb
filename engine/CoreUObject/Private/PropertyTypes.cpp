/*
 * Builds property descriptions from an owner, name, offset, flags and array size, with float and
 * object properties adding the flags their kind implies.
 */
#include "UObject/PropertyTypes.h"

FProperty::FProperty(UStruct* InOwner, FName InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags, int32 InArrayDim)
	: Owner(InOwner), NamePrivate(InName), FlagsPrivate(InObjectFlags), Offset(InOffset), PropertyFlags(InFlags), ArrayDim(InArrayDim)
{
}

namespace
{
// What the kind of a float or object property implies.
constexpr EPropertyFlags PlainValueFlags = CPF_ZeroConstructor | CPF_IsPlainOldData | CPF_NoDestructor | CPF_HasGetValueTypeHash;
}

// The implied flags are combined with InFlags, so a caller can add flags but cannot take the
// implied ones away.
FFloatProperty::FFloatProperty(UStruct* InOwner, FName InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags, int32 InArrayDim)
	: FProperty(InOwner, InName, InObjectFlags, InOffset, InFlags | PlainValueFlags, InArrayDim)
{
}

// Object properties share the float's value flags because the stored value is a plain pointer;
// PropertyClass is kept alongside.
FObjectProperty::FObjectProperty(
	UStruct* InOwner, FName InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags, int32 InArrayDim, UClass* InPropertyClass)
	: FProperty(InOwner, InName, InObjectFlags, InOffset, InFlags | PlainValueFlags, InArrayDim), PropertyClass(InPropertyClass)
{
}
