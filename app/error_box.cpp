/*
 * Shows a failure's message in a modal critical box, then hands activation and keyboard focus back
 * to where they were.
 */
#include "app/error_box.h"

#include "calc/failures.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

QString ErrorBoxText(std::u16string_view message) {
    QString text = QString::fromUtf16(message.data(), qsizetype(message.size()));
    // A last character above '.' in code order gets a full stop: a text ending in a letter gains
    // one, one ending in '.' or ')' does not.
    if (!text.isEmpty() && text.back().unicode() > u'.') {
        text += u'.';
    }
    return text;
}

void ErrorBox(const calc::Failure& failure, const QString& caption) {
    // exec() runs an event loop in which either widget may be destroyed; a QPointer then reads
    // null.
    const QPointer<QWidget> active = QApplication::activeWindow();
    const QPointer<QWidget> focus = QApplication::focusWidget();

    QMessageBox box(QMessageBox::Critical, caption, ErrorBoxText(failure.message()),
                    QMessageBox::Ok, active);
    // The messages are English; a right-to-left window behind the box must not mirror it.
    box.setLayoutDirection(Qt::LeftToRight);
    box.exec();

    if (active != nullptr && active->isVisible()) {
        active->activateWindow();
        if (focus != nullptr && focus->window() == active) {
            focus->setFocus(Qt::ActiveWindowFocusReason);
        }
    }
}
