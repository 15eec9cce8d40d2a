#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>

class QColor;
class QFocusEvent;
class QFrame;
class QContextMenuEvent;
class QKeyEvent;
class QMouseEvent;

// The controls both windows are built from.

// A text field as the calculator's windows use it. Entering it from another control (Tab,
// Shift+Tab, a click, a shortcut, a programmatic move) selects its whole text, except when the
// entry is a left mouse press, which places the caret instead, and then runs OnEnter. The focus
// coming back because the window is re-activated (after a message box, another window or another
// program) is not an entry: nothing is selected and OnEnter does not run.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    TEdit(const QString& text, Qt::LayoutDirection direction, QWidget* parent);

    // Runs once the field has taken the focus and that has been announced, from the event loop
    // (a queued call). What it writes is heard with the field, not announced as a change of its
    // own (see WithoutAnnouncing). A failure it raises is shown in the error box and leaves the
    // field with the focus and its text as it was.
    std::function<void()> OnEnter;

protected:
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

// A push button as the calculator's windows use it. Space clicks it, as any button, and so do
// Enter and Return while it has the focus, as desktop users expect. It never becomes a default
// button, not even while it has the focus, so Enter in a text field still starts nothing.
class TButton : public QPushButton {
    Q_OBJECT

public:
    TButton(const QString& caption, QWidget* parent);

    // Runs when the button is clicked, by the pointer or a key. A failure it raises is shown in
    // the error box.
    std::function<void()> OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A label as wide as its text and as high as its font, fitted again whenever its text or its
// font changes (the window takes its fitted face, a link turns bold under the pointer). A
// left-to-right label keeps its left edge in place, a right-to-left label its right edge, so that
// the text stays where the reader's eye starts.
class FittedLabel : public QLabel {
public:
    // edge: the left edge for a left-to-right label, the right edge (left + width) otherwise.
    FittedLabel(const QString& text, Qt::LayoutDirection direction, int edge, int top,
                QWidget* parent);

    // A new text, and the label fitted to it. (QLabel::setText is not virtual: call it through a
    // FittedLabel.)
    void setText(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    void fit();

    int edge_;
    int top_;
};

// A link reading left to right, drawn in the window's font until the pointer first comes.
// It draws its own looks: hovered (bold, underlined, red) while the pointer moves over it or it
// has the focus, so that the keyboard user sees which link a key opens, and visited (bold,
// maroon) once the pointer has left. Tab reaches it; a click, Return, Enter or Space, or a screen
// reader's press opens it, and however that happened the window hears of it once, through
// opened(): what the link opens is the window's one concern.
class LinkLabel final : public FittedLabel {
    Q_OBJECT

public:
    LinkLabel(const QString& text, int left, int top, QWidget* parent);

    // Opens the link as a click does.
    void open();

signals:
    void opened();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showHovered();
    // Kept hovered while the link has the focus: the pointer passing by takes no focus mark away.
    void showVisited();
    void look(bool underline, const QColor& colour);
};

// The control, given its design name as its object name, as Designer's generated code names each
// control it makes: whatever walks a window's controls (the window tests do) knows each by it.
template <typename Control> Control* Named(const char* name, Control* control) {
    control->setObjectName(QLatin1StringView(name));
    return control;
}

// A raised panel at a fixed place, the frame the windows group their controls in.
QFrame* Panel(QWidget* parent, int x, int y, int w, int h);

// Plain text read in `direction`, drawn against the edge that reading starts from.
void SetReadingOrder(QLabel* label, Qt::LayoutDirection direction);
