/*
 * Checks who owns a delegate's instance and what becomes of its handle when delegates are copied,
 * moved, overwritten or unbound. Raw bindings add to a counter, so the total shows which calls got
 * through. A hand-written instance counts its destructions instead, which shows a leak as 0 and a
 * double delete as 2.
 */
#include "Delegates/Delegate.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{
struct FCounter
{
	int32 Total = 0;
	void Add(int32 Amount) { Total += Amount; }
};

TEST(Delegate, RawInstanceCallsTheMethodAndCopiesKeepTheHandle)
{
	FCounter Counter;
	TDelegate<void(int32)> Original = TDelegate<void(int32)>::CreateRaw(&Counter, &FCounter::Add);
	const TDelegate<void(int32)> Copy = Original;

	EXPECT_TRUE(Original.GetHandle().IsValid());
	EXPECT_EQ(Copy.GetHandle(), Original.GetHandle());
	// A copy has the same handle but an instance of its own, so neither delegate deletes what the
	// other holds.
	EXPECT_NE(Copy.GetDelegateInstance(), Original.GetDelegateInstance());

	Original.Execute(2);
	EXPECT_TRUE(Copy.ExecuteIfBound(3));
	EXPECT_EQ(Counter.Total, 5);

	Original.Unbind();
	// The total stays at 2 + 3 = 5: an unbound delegate reports false and calls nothing.
	EXPECT_FALSE(Original.ExecuteIfBound(1));
	EXPECT_EQ(Counter.Total, 5);
}

// An instance that counts its own destructions.
struct FCountedInstance : IBaseDelegateInstance<void(int32)>
{
	explicit FCountedInstance(int32& InDestroyed) : Destroyed(InDestroyed) {}
	~FCountedInstance() override { ++Destroyed; }
	FDelegateHandle GetHandle() const override { return Handle; }
	bool IsSafeToExecute() const override { return true; }
	// The copy counts into the same Destroyed but generates a new handle, unlike a copied raw
	// binding.
	void CreateCopy(TDelegate<void(int32)>& Target) const override { Target.SetInstance(new FCountedInstance(Destroyed)); }
	void Execute(int32) const override {}
	bool ExecuteIfSafe(int32) const override { return true; }

	// A reference, so the counter must be declared before the delegate that holds the instance and
	// outlive it.
	int32& Destroyed;
	FDelegateHandle Handle{FDelegateHandle::GenerateNewHandle};
};

TEST(Delegate, CopyingOverABoundDelegateDestroysTheInstanceItHeld)
{
	FCounter Counter;
	const TDelegate<void(int32)> Bound = TDelegate<void(int32)>::CreateRaw(&Counter, &FCounter::Add);
	const TDelegate<void(int32)> Empty;
	// Assigning an empty delegate must release the old instance just as assigning a bound one
	// does.
	for (const TDelegate<void(int32)>* Source : {&Bound, &Empty})
	{
		int32 Destroyed = 0;
		TDelegate<void(int32)> Target;
		Target.SetInstance(new FCountedInstance(Destroyed));
		Target = *Source;
		// Target is still alive here, so this one destruction comes from the assignment and not
		// from the end of the scope.
		EXPECT_EQ(Destroyed, 1);
		EXPECT_EQ(Target.GetHandle(), Source->GetHandle());
	}
}

// Binding keeps its instance inside the delegate, SetInstance on the heap: both move with their
// handle and leave the source unbound, and a moved instance is destroyed once, by its new holder.
TEST(Delegate, MovingKeepsTheHandleAndLeavesTheSourceUnbound)
{
	FCounter Counter;
	TDelegate<void(int32)> Bound = TDelegate<void(int32)>::CreateRaw(&Counter, &FCounter::Add);
	const FDelegateHandle Handle = Bound.GetHandle();
	TDelegate<void(int32)> Moved(std::move(Bound));
	TDelegate<void(int32)> Assigned;
	Assigned = std::move(Moved);
	EXPECT_FALSE(Bound.ExecuteIfBound(1));
	EXPECT_FALSE(Moved.ExecuteIfBound(1));
	EXPECT_EQ(Assigned.GetHandle(), Handle);
	EXPECT_TRUE(Assigned.ExecuteIfBound(4));
	EXPECT_EQ(Counter.Total, 4);

	int32 Destroyed = 0;
	{
		TDelegate<void(int32)> Heap;
		Heap.SetInstance(new FCountedInstance(Destroyed));
		const IBaseDelegateInstance<void(int32)>* Instance = Heap.GetDelegateInstance();
		TDelegate<void(int32)> Taker(std::move(Heap));
		// The same pointer shows that a heap instance changes hands and is not cloned.
		EXPECT_EQ(Taker.GetDelegateInstance(), Instance);
		EXPECT_EQ(Heap.GetDelegateInstance(), nullptr);
		EXPECT_EQ(Destroyed, 0);
	}
	// Both delegates are gone by now, and only the one that took the instance may have deleted it.
	EXPECT_EQ(Destroyed, 1);
}

TEST(Delegate, EveryNewInstanceHasADistinctNonZeroHandle)
{
	FCounter Counter;
	TDelegate<void(int32)> A = TDelegate<void(int32)>::CreateRaw(&Counter, &FCounter::Add);
	TDelegate<void(int32)> B = TDelegate<void(int32)>::CreateRaw(&Counter, &FCounter::Add);
	EXPECT_NE(A.GetHandle(), B.GetHandle());
	EXPECT_FALSE(FDelegateHandle().IsValid());
}
}
