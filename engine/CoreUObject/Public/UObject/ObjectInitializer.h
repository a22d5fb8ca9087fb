// The initializer handed to the constructor of every object the engine makes.
#pragma once

#include "CoreTypes.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"

#include <vector>

class UClass;
class UObject;

// The initializer of one object under construction. The engine makes one for every object it
// constructs and keeps it on the constructing thread's stack of initializers while the object's
// constructor runs; constructors reach the innermost one through Get. It records the requests of
// derived classes about default subobjects: leave one out, or make it of another class.
class FObjectInitializer
{
public:
	struct FOverrides
	{
		struct FOverride
		{
			FName Name;
			UClass* Class; // none: leave the subobject out
		};
		std::vector<FOverride> Overrides;
		void Add(FName Name, UClass* Class);
		const FOverride* Find(FName Name) const;
	};

	// Pushes itself onto the thread's stack; Obj may be none.
	FObjectInitializer(UObject* InObj, UClass* InClass, FName InName, UObject* InOuter, EObjectFlags InFlags, const FOverrides* InOverrides = nullptr);
	// Pops itself.
	~FObjectInitializer();
	FObjectInitializer(const FObjectInitializer&) = delete;
	FObjectInitializer& operator=(const FObjectInitializer&) = delete;

	// The innermost initializer of this thread; stops the process when there is none.
	static FObjectInitializer& Get();
	// The innermost initializer of this thread, or none.
	static FObjectInitializer* GetCurrent();

	UObject* GetObj() const { return Obj; }
	UClass* GetClass() const { return Class; }
	FName GetName() const { return Name; }
	UObject* GetOuter() const { return Outer; }
	EObjectFlags GetFlags() const { return Flags; }

	// Makes the subobject named SubobjectFName of the object under construction, of the class that a
	// derived class asked for or else ClassToCreateByDefault; none when a derived class asked to
	// leave it out and it is not required (a required one is made of the default class anyway).
	UObject* CreateDefaultSubobject(
		UObject* Outer, FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient) const;
	template <class T>
	T* CreateDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient = false) const
	{
		return static_cast<T*>(CreateDefaultSubobject(Outer, SubobjectName, T::StaticClass(), T::StaticClass(), true, bTransient));
	}
	// Asks the base classes' constructors to leave out the subobject Name.
	const FObjectInitializer& DoNotCreateDefaultSubobject(FName SubobjectName) const;
	// Asks the base classes' constructors to make the subobject Name of class T.
	template <class T>
	const FObjectInitializer& SetDefaultSubobjectClass(FName SubobjectName) const
	{
		SubobjectOverrides.Add(SubobjectName, T::StaticClass());
		return *this;
	}

private:
	UObject* Obj;
	UClass* Class;
	FName Name;
	UObject* Outer;
	EObjectFlags Flags;
	mutable FOverrides SubobjectOverrides;
};
