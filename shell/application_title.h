#pragma once

#include <QString>
#include <QStringView>

// The title the program goes by in its message boxes: the executable's file name without its
// directory, cut at the first "." (the whole name when it has none), with every character after
// the first one in lower case by the system's one-for-one mapping (SystemLowerCase). The first
// character keeps its case, so "LiquidLimit.exe" and "liquidlimit" give "Liquidlimit" and
// "liquidLimit" gives "liquidlimit".
QString ApplicationTitle(QStringView executablePath);
