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

TEST(Delegate, EveryNewInstanceHasADistinctNonZeroHandle)
{
	FCounter Counter;
	TDelegate<void(int32)> A = TDelegate<void(int32)>::CreateRaw(&Counter, &FCounter::Add);
	TDelegate<void(int32)> B = TDelegate<void(int32)>::CreateRaw(&Counter, &FCounter::Add);
	EXPECT_NE(A.GetHandle(), B.GetHandle());
	EXPECT_FALSE(FDelegateHandle().IsValid());
}
}
