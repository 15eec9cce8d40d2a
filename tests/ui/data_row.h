#pragma once

#include <QTest>

// One row of a Qt Test table on one line: the row's name, then its values in the columns' order.
template <typename... Values> void Row(const char* name, const Values&... values) {
    (QTest::newRow(name) << ... << values);
}
