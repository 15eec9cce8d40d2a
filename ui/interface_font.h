#pragma once

#include <QFont>
#include <QList>
#include <QString>

class QWidget;

// The windows were designed in Tahoma at 11 pixels on a 13-pixel line. What stands in for it is
// chosen by what a face draws, not by its name: a face called Tahoma may be a look-alike with a
// lower line, and the face that fits on one machine may be too wide on another.

// One line of text a window shows, the width its control leaves for it, and the pixel size it is
// drawn at.
struct ShownLine {
    QString text;
    int room = 0;
    int pixelSize = 0;
};

// The face to build a window's controls in before there is anything to measure: the first
// installed candidate whose line at 11 pixels is as high as the design's, at its natural width.
QFont FirstGuessFont();

// What `window` shows on one line in its fields, buttons and labels, each with the width its
// control (for a label sized to its text, the panel it stands in) leaves for it.
QList<ShownLine> ShownLines(const QWidget* window);

// The face to draw `lines` in: `guess`'s family if it draws every character of them itself and
// keeps the design's line, otherwise the first installed candidate that does; at `guess`'s
// width, or narrowed horizontally just enough that every line fits its room.
QFont FittedFont(const QFont& guess, const QList<ShownLine>& lines);
