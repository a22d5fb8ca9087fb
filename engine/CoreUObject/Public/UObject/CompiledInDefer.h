// The queues and passes through which the classes built into the executable reach the object
// system at start-up.
#pragma once

#include "CoreTypes.h"

#include <vector>

class UClass;

// The class information of a reflected class, queued at static start-up.
class FFieldCompiledInInfo
{
public:
	FFieldCompiledInInfo(SIZE_T InClassSize, uint32 InCrc) : Size(InClassSize), Crc(InCrc) {}
	virtual ~FFieldCompiledInInfo() = default;
	// Makes the class object.
	virtual UClass* Register() const = 0;
	virtual const TCHAR* ClassPackage() const = 0;
	SIZE_T Size;
	uint32 Crc;
};

template <class TClass>
class TClassCompiledInDefer : public FFieldCompiledInInfo
{
public:
	TClassCompiledInDefer(const TCHAR* InName, SIZE_T InClassSize, uint32 InCrc);
	UClass* Register() const override { return TClass::StaticClass(); }
	const TCHAR* ClassPackage() const override { return TClass::StaticPackage(); }
};

// Appends a class information to the queue of classes to register.
void UClassCompiledInDefer(FFieldCompiledInInfo* ClassInfo, const TCHAR* Name, SIZE_T ClassSize, uint32 Crc);

template <class TClass>
TClassCompiledInDefer<TClass>::TClassCompiledInDefer(const TCHAR* InName, SIZE_T InClassSize, uint32 InCrc) : FFieldCompiledInInfo(InClassSize, InCrc)
{
	UClassCompiledInDefer(this, InName, InClassSize, InCrc);
}

// Appends a class construction to the queue of pending constructions.
void UObjectCompiledInDefer(UClass* (*InRegister)(), UClass* (*InStaticClass)(), const TCHAR* PackageName, const TCHAR* Name, bool bDynamic);
struct FCompiledInDefer
{
	FCompiledInDefer(UClass* (*InRegister)(), UClass* (*InStaticClass)(), const TCHAR* PackageName, const TCHAR* Name, bool bDynamic)
	{
		UObjectCompiledInDefer(InRegister, InStaticClass, PackageName, Name, bDynamic);
	}
};

// The class-registration pass: makes the class object of every queued class information, in order,
// and places each class into its package.
void UClassRegisterAllCompiledInClasses();
// The default-object pass: runs the pending class constructions in order, then makes the default
// objects of the new classes ("/Script/CoreUObject" first, then "/Script/Engine", then the rest).
void UObjectLoadAllCompiledInDefaultProperties();
// Both passes, as the engine runs them when its object system starts; later calls pick up what
// was queued since.
void ProcessNewlyLoadedUObjects();

// What the start-up passes have done, for the engine's log.
struct FCompiledInState
{
	// Classes whose default objects were made by the default-object pass, in the order made.
	std::vector<UClass*> DefaultObjectsMade;
};
const FCompiledInState& GetCompiledInState();
