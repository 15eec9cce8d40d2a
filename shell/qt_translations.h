#pragma once

#include <Qt>

class QCoreApplication;

// Loads Qt's own texts (the fields' context menu, the error box's button) in the first of the
// user's interface languages Qt has a translation for, from the system's Qt translations.
//
// The windows keep the direction they are drawn in: a right-to-left translation would otherwise
// turn the whole application right to left, which the windows, laid out control by control, do
// not want.
void InstallQtTranslations(QCoreApplication& application);

// The direction Qt's own texts read in, as their translation says: right to left under a Persian
// interface language, left to right under others and where no translation is installed. What
// shows only those texts (a field's context menu) is laid out in it.
Qt::LayoutDirection QtTextsDirection();
