#include "ui/controls.h"

#include "shell/application.h"
#include "ui/accessibility.h"
#include "ui/field_menu.h"

#include <QColor>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <limits>

TEdit::TEdit(const QString& text, Qt::LayoutDirection direction, QWidget* parent)
    : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max()); // QLineEdit would stop at 32767 characters
    setLayoutDirection(direction);
    // QLineEdit lays its text out in the direction of the text's first strong character, not in
    // the widget's: a number would sit on the left of a right-to-left field and a Persian
    // sentence on the right of a left-to-right one. The direction keys are the one public way to
    // fix a field's reading order (and with it its alignment) whatever it holds.
    QKeyEvent fix(QEvent::KeyPress,
                  direction == Qt::RightToLeft ? Qt::Key_Direction_R : Qt::Key_Direction_L,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(this, &fix);
    // Set only now: text given to QLineEdit's constructor is laid out in the application's
    // default font before the field takes the window's, which loads that font and its
    // fallbacks for nothing.
    setText(text);
}

bool TEdit::event(QEvent* event) {
    if (event->type() != QEvent::FocusIn) {
        return QLineEdit::event(event);
    }
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    const bool entered = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                         reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason ||
                         reason == Qt::OtherFocusReason;
    if (entered && !(reason == Qt::MouseFocusReason &&
                     QGuiApplication::mouseButtons().testFlag(Qt::LeftButton))) {
        selectAll();
    }
    const bool result = QLineEdit::event(event);
    // Queued, not called here: Qt tells assistive technology of the new focus only after this
    // event, and a screen reader that hears of new text first takes it for a change of its own
    // and never says the field's name. The call goes with the field if the field goes first.
    if (entered && OnEnter) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (OnEnter) {
                    RunHandler([this] { WithoutAnnouncing(OnEnter); });
                }
            },
            Qt::QueuedConnection);
    }
    return result;
}

void TEdit::contextMenuEvent(QContextMenuEvent* event) {
    ShowFieldMenu(this, event->globalPos());
}

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setAutoDefault(false); // no default button: Enter starts nothing of the program's
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick) {
            RunHandler(OnClick);
        }
    });
}

void TButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QPushButton::keyPressEvent(event);
        return;
    }
    // A held key clicks once, as Space does. The About and Back buttons swap the windows, and a
    // repeat would click the button that has the focus in the other one, and so swap them back.
    if (!event->isAutoRepeat()) {
        click();
    }
}

FittedLabel::FittedLabel(const QString& text, Qt::LayoutDirection direction, int edge, int top,
                         QWidget* parent)
    : QLabel(text, parent), edge_(edge), top_(top) {
    SetReadingOrder(this, direction);
    fit();
}

void FittedLabel::setText(const QString& text) {
    QLabel::setText(text);
    fit();
}

void FittedLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fit();
    }
}

void FittedLabel::fit() {
    const QFontMetrics metrics = fontMetrics();
    // The advance, not sizeHint(): a caption may end in blanks, which are part of its width (the
    // developer's host name keeps its distance from the credit line so), and sizeHint() also
    // rounds the ink up, a pixel wider than the text's advance on most captions.
    const int width = metrics.horizontalAdvance(text());
    const int left = layoutDirection() == Qt::RightToLeft ? edge_ - width : edge_;
    setGeometry(left, top_, width, metrics.height());
}

namespace {

const QColor hoveredColour(255, 0, 0);
const QColor visitedColour(128, 0, 0);

// Return, Enter and Space open a focused link, with no modifier but the keypad's.
bool OpensLink(const QKeyEvent* key) {
    const bool opening =
        key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
    return opening && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

LinkLabel::LinkLabel(const QString& text, int left, int top, QWidget* parent)
    : FittedLabel(text, Qt::LeftToRight, left, top, parent) {
    // Tab reaches it, but a click leaves the focus where it was: the click opens the page, and
    // the link has nothing more to offer the pointer.
    setFocusPolicy(Qt::TabFocus);
    // Without tracking a label hears of the pointer only while a button is held.
    setMouseTracking(true);
}

void LinkLabel::showHovered() {
    look(true, hoveredColour);
}

void LinkLabel::showVisited() {
    if (!hasFocus()) {
        look(false, visitedColour);
    }
}

void LinkLabel::open() {
    emit opened();
}

void LinkLabel::look(bool underline, const QColor& colour) {
    // Only what the look changes: the face and size still follow the window's font.
    QFont font;
    font.setBold(true);
    font.setUnderline(underline);
    setFont(font);
    // The colour goes to whatever role the label paints its text with. On the window's
    // button-face background that is ButtonText, not WindowText: a colour given to WindowText is
    // never drawn.
    QPalette palette = this->palette();
    palette.setColor(foregroundRole(), colour);
    setPalette(palette);
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event) {
    FittedLabel::mouseMoveEvent(event);
    showHovered();
}

void LinkLabel::leaveEvent(QEvent* event) {
    FittedLabel::leaveEvent(event);
    showVisited();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    FittedLabel::mouseReleaseEvent(event);
    // A click is a left press and release on the link; letting go elsewhere takes it back.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        open();
    }
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    if (!OpensLink(event)) {
        FittedLabel::keyPressEvent(event);
        return;
    }
    // A held key opens the page once, not once for every repeat.
    if (!event->isAutoRepeat()) {
        open();
    }
}

void LinkLabel::focusInEvent(QFocusEvent* event) {
    FittedLabel::focusInEvent(event);
    showHovered();
}

void LinkLabel::focusOutEvent(QFocusEvent* event) {
    FittedLabel::focusOutEvent(event);
    // With the pointer still on it the link stays hovered, as it would without the focus.
    if (!underMouse()) {
        look(false, visitedColour);
    }
}

QFrame* Panel(QWidget* parent, int x, int y, int w, int h) {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(x, y, w, h);
    return panel;
}

void SetReadingOrder(QLabel* label, Qt::LayoutDirection direction) {
    label->setTextFormat(Qt::PlainText);
    label->setLayoutDirection(direction);
    // Absolute, so that a right-to-left label draws against its right edge and a left-to-right one
    // against its left edge, whatever the label's own direction would make of "leading".
    label->setAlignment((direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) |
                        Qt::AlignAbsolute | Qt::AlignTop);
}
