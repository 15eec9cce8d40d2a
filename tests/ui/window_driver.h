#pragma once

// Drives the two windows as a user does: keys, typing, clicks and the pointer arrive through the
// platform window, and the message boxes a failure brings up are answered.

#include "ui/controls.h"
#include "ui/form1.h"
#include "ui/form2.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <map>

// Lets the queued events (exposure, activation, a field's enter handler) through; nothing here
// waits.
inline void Settle() {
    QCoreApplication::processEvents();
}

inline QWindow* FocusWindow() {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->window()->windowHandle() : QGuiApplication::focusWindow();
}

inline void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(FocusWindow(), key, modifiers);
    Settle();
}

inline void Type(const QString& text) {
    QTest::keyClicks(QApplication::focusWidget(), text);
}

inline void Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), button, {},
                      widget->mapTo(window, widget->rect().center()));
    Settle();
}

inline void MovePointerTo(QWidget* target, QPoint local) {
    QWidget* window = target->window();
    QTest::mouseMove(window->windowHandle(), target->mapTo(window, local));
}

// The pointer coming into the window, as the window system reports it: without that report Qt
// does not tell the widgets under the pointer that it has come, whatever it moves over.
inline void PointerEntersAt(QWidget* target, QPoint local) {
    QWidget* window = target->window();
    const QPointF inWindow = target->mapTo(window, local);
    QEnterEvent enter(inWindow, inWindow, window->mapToGlobal(inWindow));
    QCoreApplication::sendEvent(window->windowHandle(), &enter);
    MovePointerTo(target, local);
}

// The calculator's About button clicked, as the user reaches the About window: true when that
// window has come up active.
inline bool ShowAbout() {
    Click(Form2->Button2);
    return QApplication::activeWindow() == Form1;
}

// The worked example: ω1 = 50 at N1 = 10 and ω2 = 40 at N2 = 100 give the slope -10, the
// intercept 60 and the liquid limit 46.0205999132796.
inline const QStringList& WorkedInputs() {
    static const QStringList inputs{QStringLiteral("50"), QStringLiteral("10"),
                                    QStringLiteral("40"), QStringLiteral("100")};
    return inputs;
}

inline QList<TEdit*> InputFields() {
    return {Form2->Edit1, Form2->Edit2, Form2->Edit3, Form2->Edit4};
}

// The example's trials put into Edit1 to Edit4, as if typed, without entering any field.
inline void FillWorkedExample() {
    for (qsizetype i = 0; i < WorkedInputs().size(); ++i) {
        InputFields()[i]->setText(WorkedInputs()[i]);
    }
}

// The example's trials typed from Edit1 on, each followed by Tab: the focus ends in Edit5,
// which has computed the slope.
inline void TypeWorkedExample() {
    for (const QString& input : WorkedInputs()) {
        Type(input);
        Key(Qt::Key_Tab);
    }
}

// The calculator's controls by the names they have in the window's class.
inline std::map<QString, QWidget*> CalculatorControls() {
    TForm2& f = *Form2;
    return {{"Panel1", f.Panel1},
            {"Label1", f.Label1},
            {"Label4", f.Label4},
            {"Label5", f.Label5},
            {"Label9", f.Label9},
            {"Label13", f.Label13},
            {"Edit1", f.Edit1},
            {"Edit2", f.Edit2},
            {"Panel2", f.Panel2},
            {"Label2", f.Label2},
            {"Label6", f.Label6},
            {"Label7", f.Label7},
            {"Label8", f.Label8},
            {"Label14", f.Label14},
            {"Edit3", f.Edit3},
            {"Edit4", f.Edit4},
            {"Panel3", f.Panel3},
            {"Label3", f.Label3},
            {"Label10", f.Label10},
            {"Label11", f.Label11},
            {"Label12", f.Label12},
            {"Label15", f.Label15},
            {"Label16", f.Label16},
            {"Label17", f.Label17},
            {"Label18", f.Label18},
            {"Edit5", f.Edit5},
            {"Edit6", f.Edit6},
            {"Edit7", f.Edit7},
            {"Panel4", f.Panel4},
            {"Button1", f.Button1},
            {"Button4", f.Button4},
            {"Button2", f.Button2},
            {"stamp", f.Labeltime->parentWidget()},
            {"Labeltime", f.Labeltime},
            {"Labelhistory", f.Labelhistory}};
}

// The name `widget` has in `controls`, or what it is when it has none there.
inline QString NameOf(const QWidget* widget, const std::map<QString, QWidget*>& controls) {
    for (const auto& [name, control] : controls) {
        if (control == widget) {
            return name;
        }
    }
    return widget == nullptr ? QStringLiteral("(none)") : widget->metaObject()->className();
}

// Answers every message box that comes up while it lives and notes what each one showed.
class MessageBoxes : public QObject {
public:
    struct Box {
        QString caption;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        qsizetype buttons = 0;
        QWidget* owner = nullptr;
    };

    MessageBoxes() {
        connect(&poll_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            // The message as assistive technology gets it; what the box draws is the shell's
            // test.
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            const QString text =
                QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
            seen.push_back({box->windowTitle(), text, box->icon(), box->buttons().size(),
                            box->parentWidget()});
            box->button(QMessageBox::Ok)->click();
        });
        poll_.start(0);
    }

    QList<Box> seen;

private:
    QTimer poll_;
};
