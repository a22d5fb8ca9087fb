// TSharedPtr: a reference-counted owner for the game thread. The count is a plain count, not an
// atomic one: a shared pointer and its copies stay on one thread.
#pragma once

#include "CoreTypes.h"

#include <utility>

template <class T>
class TSharedPtr
{
public:
	TSharedPtr() = default;
	TSharedPtr(const TSharedPtr& Other) : Block(Other.Block)
	{
		if (Block)
			++Block->Count;
	}
	TSharedPtr(TSharedPtr&& Other) noexcept : Block(std::exchange(Other.Block, nullptr)) {}
	~TSharedPtr() { Release(); }
	TSharedPtr& operator=(TSharedPtr Other) noexcept
	{
		std::swap(Block, Other.Block);
		return *this;
	}

	template <class... ArgTypes>
	static TSharedPtr Make(ArgTypes&&... Args)
	{
		TSharedPtr Result;
		Result.Block = new FBlock{T(std::forward<ArgTypes>(Args)...), 1};
		return Result;
	}

	T* Get() const { return Block ? &Block->Value : nullptr; }
	T* operator->() const { return Get(); }
	T& operator*() const { return Block->Value; }
	bool IsValid() const { return Block != nullptr; }
	explicit operator bool() const { return IsValid(); }
	int32 GetSharedReferenceCount() const { return Block ? Block->Count : 0; }
	void Reset() { Release(); }

private:
	struct FBlock
	{
		T Value;
		int32 Count;
	};
	void Release()
	{
		if (Block && --Block->Count == 0)
		{
			delete Block;
		}
		Block = nullptr;
	}
	FBlock* Block = nullptr;
};

template <class T, class... ArgTypes>
TSharedPtr<T> MakeShared(ArgTypes&&... Args)
{
	return TSharedPtr<T>::Make(std::forward<ArgTypes>(Args)...);
}
