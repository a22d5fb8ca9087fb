/*
 * Keeps one list of startup events for the whole process, in the order they were added. Add()
 * appends a kind and a name, GetEvents() exposes the list itself, and KindName() gives a kind's
 * printable text. The list has no lock, so callers must not add and read at the same time.
 */
#include "Misc/StartupRecord.h"

namespace
{
std::vector<FStartupEvent>& Events()
{
	// Never destroyed: a static initialiser of any module may be the first to write.
	static std::vector<FStartupEvent>* Record = new std::vector<FStartupEvent>;
	return *Record;
}
}

void FStartupRecord::Add(EStartupEvent Kind, const TCHAR* Name)
{
	// The name is copied, so the caller may reuse its buffer.
	Events().push_back({Kind, FString(Name ? Name : TEXT(""))});
}

// The reference stays good, but a later Add() may move the elements, so keep no iterator across
// it.
const std::vector<FStartupEvent>& FStartupRecord::GetEvents()
{
	return Events();
}

const TCHAR* FStartupRecord::KindName(EStartupEvent Kind)
{
	switch (Kind)
	{
	case EStartupEvent::TargetNameSet:
		return TEXT("TargetNameSet");
	case EStartupEvent::ModuleRegistered:
		return TEXT("ModuleRegistered");
	case EStartupEvent::ClassQueued:
		return TEXT("ClassQueued");
	case EStartupEvent::ClassConstructionQueued:
		return TEXT("ClassConstructionQueued");
	case EStartupEvent::ModuleLoading:
		return TEXT("ModuleLoading");
	case EStartupEvent::ModuleLoaded:
		return TEXT("ModuleLoaded");
	case EStartupEvent::ClassRegistrationPass:
		return TEXT("ClassRegistrationPass");
	case EStartupEvent::DefaultObjectPass:
		return TEXT("DefaultObjectPass");
	case EStartupEvent::DefaultObjectMade:
		return TEXT("DefaultObjectMade");
	case EStartupEvent::StartupDialog:
		return TEXT("StartupDialog");
	}
	return TEXT("?");
}
