#include <gtest/gtest.h>

int main(int ArgC, char** ArgV)
{
	// Death tests re-run the program: the "threadsafe" style works for every target.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	testing::InitGoogleTest(&ArgC, ArgV);
	return RUN_ALL_TESTS();
}
