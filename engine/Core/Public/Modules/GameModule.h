// What a game's primary module defines in its one registration file: the build target's name, the
// module's registration, the project's name, the engine directory, the game-agnostic flag and the
// executable's global allocation operators, which pass every request to the engine allocator. The
// build passes the target's name (ENGINE_TARGET_NAME) and the engine directory (ENGINE_DIRECTORY_PATH).
#pragma once

#include "HAL/EngineMemory.h"
#include "HAL/PlatformMisc.h"
#include "Misc/CoreGlobals.h"
#include "Modules/ModuleManager.h"

#include <new>

// Hands the target's name to the platform layer during static initialisation.
struct FTargetNameRegistration
{
	explicit FTargetNameRegistration(const TCHAR* Name) { FPlatformMisc::SetUBTTargetName(Name); }
};

// clang-format off
#define IMPLEMENT_TARGET_NAME_REGISTRATION() \
	static FTargetNameRegistration GTargetNameRegistration(TEXT(PREPROCESSOR_TO_STRING(ENGINE_TARGET_NAME)));
// clang-format on

#define IMPLEMENT_FOREIGN_ENGINE_DIR() const TCHAR* GForeignEngineDir = TEXT(ENGINE_DIRECTORY_PATH);

// Every form that a new-expression or a delete-expression can pair reaches the one allocator. A
// throwing form reports a failed allocation through the engine's out-of-memory handler, which throws
// (a std::bad_alloc, as the language requires); the nothrow forms return null.
// clang-format off
#define REPLACEMENT_OPERATOR_NEW_AND_DELETE \
	void* operator new(std::size_t Size) { return FMemory::MallocOrFail(Size); } \
	void* operator new[](std::size_t Size) { return FMemory::MallocOrFail(Size); } \
	void* operator new(std::size_t Size, const std::nothrow_t&) noexcept { return FMemory::Malloc(Size); } \
	void* operator new[](std::size_t Size, const std::nothrow_t&) noexcept { return FMemory::Malloc(Size); } \
	void* operator new(std::size_t Size, std::align_val_t Align) { return FMemory::MallocOrFail(Size, static_cast<uint32>(Align)); } \
	void* operator new[](std::size_t Size, std::align_val_t Align) { return FMemory::MallocOrFail(Size, static_cast<uint32>(Align)); } \
	void* operator new(std::size_t Size, std::align_val_t Align, const std::nothrow_t&) noexcept { return FMemory::Malloc(Size, static_cast<uint32>(Align)); } \
	void* operator new[](std::size_t Size, std::align_val_t Align, const std::nothrow_t&) noexcept { return FMemory::Malloc(Size, static_cast<uint32>(Align)); } \
	void operator delete(void* Ptr) noexcept { FMemory::Free(Ptr); } \
	void operator delete[](void* Ptr) noexcept { FMemory::Free(Ptr); } \
	void operator delete(void* Ptr, std::size_t) noexcept { FMemory::Free(Ptr); } \
	void operator delete[](void* Ptr, std::size_t) noexcept { FMemory::Free(Ptr); } \
	void operator delete(void* Ptr, const std::nothrow_t&) noexcept { FMemory::Free(Ptr); } \
	void operator delete[](void* Ptr, const std::nothrow_t&) noexcept { FMemory::Free(Ptr); } \
	void operator delete(void* Ptr, std::align_val_t) noexcept { FMemory::Free(Ptr); } \
	void operator delete[](void* Ptr, std::align_val_t) noexcept { FMemory::Free(Ptr); } \
	void operator delete(void* Ptr, std::size_t, std::align_val_t) noexcept { FMemory::Free(Ptr); } \
	void operator delete[](void* Ptr, std::size_t, std::align_val_t) noexcept { FMemory::Free(Ptr); } \
	void operator delete(void* Ptr, std::align_val_t, const std::nothrow_t&) noexcept { FMemory::Free(Ptr); } \
	void operator delete[](void* Ptr, std::align_val_t, const std::nothrow_t&) noexcept { FMemory::Free(Ptr); }
// clang-format on

// clang-format off
#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName) \
	IMPLEMENT_TARGET_NAME_REGISTRATION() \
	IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) \
	TCHAR GInternalProjectName[64] = TEXT(GameName); \
	IMPLEMENT_FOREIGN_ENGINE_DIR() \
	bool GIsGameAgnosticExe = false; \
	REPLACEMENT_OPERATOR_NEW_AND_DELETE
// clang-format on
