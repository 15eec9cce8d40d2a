#pragma once

// The widget tests run inside the program's own application object, so that a failure raised by
// a handler reaches the same dispatch boundary and error box as in the program, and the windows
// read one regional settings record just as they do there.

#include "calc/arithmetic_environment.h"
#include "shell/application.h"
#include "shell/platform.h"
#include "shell/regional_settings.h"

#include <QTest>

// The run's record. Tests may refill it to see a window follow the change.
inline RegionalSettings& TestRegionalSettings() {
    static RegionalSettings regional = SystemRegionalSettings();
    return regional;
}

#define LL_SHELL_TEST_MAIN(TestObject)                                                             \
    int main(int argc, char* argv[]) {                                                             \
        calc::SetArithmeticEnvironment();                                                          \
        Application application(TestRegionalSettings());                                           \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
