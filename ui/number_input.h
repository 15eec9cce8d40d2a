#pragma once

#include <QString>
#include <QStringView>

class QLineEdit;
struct RegionalSettings;

// Numbers as a Persian or Arabic user types them. On such a keyboard the top row types Persian
// (U+06F0 to U+06F9) or Arabic-Indic (U+0660 to U+0669) digits, which no number text accepts, and
// the regional decimal separator may be a key that a layout does not have at all.
//
// Only the digits are turned into 0 to 9 (calc::WithAsciiDigits, the rule the web page follows
// too): a letter, a word or a sentence stays as it was.
QString WithAsciiDigits(QStringView text);

// Makes `field` take digits of either kind as 0 to 9, wherever they come from: typed (a key or an
// input method), pasted (Ctrl+V, Shift+Insert, the middle button) or dropped. The numeric
// keypad's decimal key types the decimal separator of `regional` as it stands at that moment, as
// spreadsheets do. Everything is entered as the field enters it, so Undo and the screen reader's
// echo work as for any other key. `regional` must outlive the field.
void TakeNumbersAsTyped(QLineEdit* field, const RegionalSettings& regional);

// Pastes the clipboard into `field` as a paste from the keyboard does, digits turned into 0 to 9.
void PasteAsNumber(QLineEdit* field);
