// The suites' main, which sets the arithmetic environment first as the program's start-up does:
// tests that read or write a number outside a calculation rely on it.

#include "calc/arithmetic_environment.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    calc::SetArithmeticEnvironment();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
