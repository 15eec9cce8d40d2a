/*
 * Slices the title out of the path as views and builds a string only at the end.
 */
#include "shell/application_title.h"

#include "shell/platform.h"

QString ApplicationTitle(QStringView executablePath) {
    // Without a slash lastIndexOf gives -1, so mid(0) keeps everything.
    QStringView name = executablePath.mid(executablePath.lastIndexOf(u'/') + 1);
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0) {
        name = name.left(dot);
    }
    // Both "dir/" and ".x" end here.
    if (name.isEmpty()) {
        return {};
    }
    // The first character is kept whole, a surrogate pair included.
    const qsizetype first =
        name.size() > 1 && name[0].isHighSurrogate() && name[1].isLowSurrogate() ? 2 : 1;
    return name.left(first).toString() + SystemLowerCase(name.mid(first));
}
