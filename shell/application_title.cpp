#include "shell/application_title.h"

QString ApplicationTitle(QStringView executablePath) {
    QStringView name = executablePath.mid(executablePath.lastIndexOf(u'/') + 1);
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0) {
        name = name.left(dot);
    }
    if (name.isEmpty()) {
        return {};
    }
    return name.left(1).toString() + name.mid(1).toString().toLower();
}
