#include "Delegates/Delegate.h"

#include <gtest/gtest.h>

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
	EXPECT_NE(Copy.GetDelegateInstance(), Original.GetDelegateInstance());

	Original.Execute(2);
	EXPECT_TRUE(Copy.ExecuteIfBound(3));
	EXPECT_EQ(Counter.Total, 5);

	Original.Unbind();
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
	void CreateCopy(TDelegate<void(int32)>& Target) const override { Target.SetInstance(new FCountedInstance(Destroyed)); }
	void Execute(int32) const override {}
	bool ExecuteIfSafe(int32) const override { return true; }

	int32& Destroyed;
	FDelegateHandle Handle{FDelegateHandle::GenerateNewHandle};
};

TEST(Delegate, CopyingOverABoundDelegateDestroysTheInstanceItHeld)
{
	FCounter Counter;
	const TDelegate<void(int32)> Bound = TDelegate<void(int32)>::CreateRaw(&Counter, &FCounter::Add);
	const TDelegate<void(int32)> Empty;
	for (const TDelegate<void(int32)>* Source : {&Bound, &Empty})
	{
		int32 Destroyed = 0;
		TDelegate<void(int32)> Target;
		Target.SetInstance(new FCountedInstance(Destroyed));
		Target = *Source;
		EXPECT_EQ(Destroyed, 1);
		EXPECT_EQ(Target.GetHandle(), Source->GetHandle());
	}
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
