// What every delegate instance is, whatever it calls through, and the handle that names one.
#pragma once

#include "CoreTypes.h"

// A process-wide unique, non-zero number for a delegate instance; 0 means "none".
class FDelegateHandle
{
public:
	enum EGenerateNewHandleType
	{
		GenerateNewHandle
	};

	FDelegateHandle() = default;
	explicit FDelegateHandle(EGenerateNewHandleType) : ID(GenerateNewID()) {}

	bool IsValid() const { return ID != 0; }
	uint64 GetID() const { return ID; }
	void Reset() { ID = 0; }
	friend bool operator==(const FDelegateHandle& A, const FDelegateHandle& B) { return A.ID == B.ID; }
	friend bool operator!=(const FDelegateHandle& A, const FDelegateHandle& B) { return A.ID != B.ID; }

private:
	// Atomic, and skips 0 when the counter wraps.
	static uint64 GenerateNewID();
	uint64 ID = 0;
};

class IDelegateInstance
{
public:
	virtual ~IDelegateInstance() = default;
	virtual FDelegateHandle GetHandle() const = 0;
	// True while calling the method is allowed (the object still lives, for weak instances).
	virtual bool IsSafeToExecute() const = 0;
};
