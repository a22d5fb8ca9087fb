// Making and finding objects, the object initializer, and the queues and passes through which the
// classes built into the executable reach the object system at start-up.
#pragma once

#include "UObject/Class.h"
#include "UObject/Object.h"

#include <vector>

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
	UObject* CreateDefaultSubobject(UObject* Outer, FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient) const;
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

// The constructing thread's state. It needs no destruction when its thread ends (a thread-local
// destructor is not run reliably on every platform), so the stack has a fixed depth: objects that
// construct objects nest that deep at most.
struct FUObjectThreadContext
{
	static constexpr int32 MaxInitializerDepth = 128;
	FObjectInitializer* InitializerStack[MaxInitializerDepth];
	int32 InitializerStackNum = 0;
	// Object constructors running on this thread.
	int32 IsInConstructor = 0;

	void PushInitializer(FObjectInitializer* Initializer);
	void PopInitializer(FObjectInitializer* Initializer);
	FObjectInitializer* TopInitializer() const { return InitializerStackNum > 0 ? InitializerStack[InitializerStackNum - 1] : nullptr; }
	static FUObjectThreadContext& Get();
};

struct FStaticConstructObjectParameters
{
	UClass* Class = nullptr;
	UObject* Outer = nullptr;
	FName Name;
	EObjectFlags SetFlags = RF_NoFlags;
	const FObjectInitializer::FOverrides* SubobjectOverrides = nullptr;
};

// Allocates an object of Params.Class and runs the class's constructor on it. A missing name is made
// unique in the outer ("Class_N"); the outer defaults to the transient package.
UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params);

template <class T>
T* NewObject(UObject* Outer = nullptr, UClass* Class = nullptr, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags)
{
	FStaticConstructObjectParameters Params;
	Params.Class = Class ? Class : T::StaticClass();
	Params.Outer = Outer;
	Params.Name = Name;
	Params.SetFlags = Flags;
	return static_cast<T*>(StaticConstructObject_Internal(Params));
}

// The object named Name directly inside Outer (any outer when Outer is none and Name is a path), or none.
UObject* StaticFindObject(UClass* Class, UObject* Outer, const TCHAR* Name);
template <class T>
T* FindObject(UObject* Outer, const TCHAR* Name)
{
	return static_cast<T*>(StaticFindObject(T::StaticClass(), Outer, Name));
}

// Destroys every object that is flagged pending kill or cannot be reached from the root set; see
// FReferenceCollector for how references are followed.
void CollectGarbage();

// Loads the class at a class path ("/Game/Folder/Asset.Asset_C"), from memory or from the packaged
// content; returns it when it is BaseClass or derives from it, none otherwise.
UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = 0, void* Sandbox = nullptr);
template <class T>
UClass* LoadClass(UObject* Outer, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = 0, void* Sandbox = nullptr)
{
	return StaticLoadClass(T::StaticClass(), Outer, Name, Filename, LoadFlags, Sandbox);
}

// Where classes not yet in memory come from: the engine installs the packaged content's loader.
class IContentClassLoader
{
public:
	virtual ~IContentClassLoader() = default;
	// Makes the objects of the content package at PackagePath ("/Game/Folder/Asset"); false when the
	// content has no such package.
	virtual bool LoadPackage(const FString& PackagePath) = 0;
};
void SetContentClassLoader(IContentClassLoader* Loader);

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
TClassCompiledInDefer<TClass>::TClassCompiledInDefer(const TCHAR* InName, SIZE_T InClassSize, uint32 InCrc)
	: FFieldCompiledInInfo(InClassSize, InCrc)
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

template <class T>
void InternalConstructor(const FObjectInitializer& X)
{
	static_assert(std::is_base_of_v<UObject, T>, "A reflected class must derive from UObject");
	static_assert(std::is_default_constructible_v<T> || std::is_constructible_v<T, const FObjectInitializer&>,
		"A reflected class needs a public constructor without arguments or one taking const FObjectInitializer&");
	if (UObject* Obj = X.GetObj())
	{
		if constexpr (std::is_constructible_v<T, const FObjectInitializer&>)
		{
			new (static_cast<void*>(Obj)) T(X);
		}
		else
		{
			new (static_cast<void*>(Obj)) T;
		}
	}
}
