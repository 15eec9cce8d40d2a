#pragma once

class QCoreApplication;

// Loads Qt's own texts (the fields' context menu, the error box's button) in the first of the
// user's interface languages Qt has a translation for, from the system's Qt translations.
//
// The windows keep the direction they are drawn in: a right-to-left translation would otherwise
// turn the whole application right to left, which the windows, laid out control by control, do
// not want.
void InstallQtTranslations(QCoreApplication& application);
