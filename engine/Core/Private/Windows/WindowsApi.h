// The few Windows functions the platform layer calls, declared here so that no source of the engine
// includes <windows.h> (whose TCHAR and TEXT differ from the engine's).
#pragma once

#if defined(_WIN32)
extern "C"
{
	__declspec(dllimport) void __stdcall OutputDebugStringW(const wchar_t* OutputString);
	__declspec(dllimport) unsigned long __stdcall GetModuleFileNameW(void* Module, wchar_t* FileName, unsigned long Size);
	__declspec(dllimport) wchar_t* __stdcall GetCommandLineW();
	__declspec(dllimport) wchar_t** __stdcall CommandLineToArgvW(const wchar_t* CommandLine, int* NumArgs);
	__declspec(dllimport) void* __stdcall LocalFree(void* Memory);
}
#endif
