#pragma once

class QLineEdit;
class QPoint;

// Opens `field`'s context menu at `globalPosition`. Every field of a window gets its menu in one
// direction, the direction of Qt's texts in it (right to left under a Persian interface
// language), whatever the field's own reading order; and a Paste from it takes digits as the
// field takes typed ones.
void ShowFieldMenu(QLineEdit* field, const QPoint& globalPosition);
