#include "shell/error_box.h"

#include "calc/failures.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

namespace {

constexpr char16_t leftToRightMark = u'\u200E';
constexpr char16_t firstStrongIsolate = u'\u2068';
constexpr char16_t popDirectionalIsolate = u'\u2069';

bool IsIsolateInitiator(char16_t c) {
    return c == u'\u2066' || c == u'\u2067' || c == firstStrongIsolate;
}

// The user's text as one unit in its own reading direction: a first-strong isolate around it,
// so that a Persian sentence reads right to left inside the quotes and the English around it
// stays in order. Isolate controls inside the text are balanced first: a stray closing one would
// end the isolate early and an unclosed one would swallow the rest of the message. Embeddings and
// overrides need nothing, the isolate's end closes them.
QString Isolated(QStringView text) {
    qsizetype open = 0;
    qsizetype strayClosers = 0;
    for (const QChar c : text) {
        if (IsIsolateInitiator(c.unicode())) {
            ++open;
        } else if (c.unicode() == popDirectionalIsolate) {
            open > 0 ? --open : ++strayClosers;
        }
    }
    QString isolated;
    isolated.reserve(text.size() + strayClosers + open + 2);
    isolated += QString(strayClosers + 1, QChar(firstStrongIsolate));
    isolated += text;
    isolated += QString(open + 1, QChar(popDirectionalIsolate));
    return isolated;
}

// What the box draws: the English sentence as a left-to-right paragraph, whatever its first
// strong character, with the quoted text isolated. Only the drawing gets the controls; the
// message itself is what a screen reader is given.
QString DrawnText(const QString& text, calc::Failure::Quote quote) {
    if (quote.length == 0) {
        return text;
    }
    const auto offset = qsizetype(quote.offset);
    const auto length = qsizetype(quote.length);
    QString drawn;
    drawn.reserve(text.size() + 4);
    drawn += QChar(leftToRightMark);
    drawn += QStringView(text).first(offset);
    drawn += Isolated(QStringView(text).sliced(offset, length));
    drawn += QStringView(text).sliced(offset + length);
    return drawn;
}

} // namespace

QString ErrorBoxText(std::u16string_view message) {
    QString text = QString::fromUtf16(message.data(), qsizetype(message.size()));
    if (!text.isEmpty() && text.back().unicode() > u'.') {
        text += u'.';
    }
    return text;
}

void ErrorBox(const calc::Failure& failure, const QString& caption) {
    const QPointer<QWidget> active = QApplication::activeWindow();
    const QPointer<QWidget> focus = QApplication::focusWidget();

    const QString text = ErrorBoxText(failure.message());
    QMessageBox box(QMessageBox::Critical, caption, QString(), QMessageBox::Ok, active);
    // The messages are English; a right-to-left window behind the box must not mirror it.
    box.setLayoutDirection(Qt::LeftToRight);
    // A field's text is shown as typed: "<b>" in it is not markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(DrawnText(text, failure.quote()));
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        label->setAccessibleName(text);
    }
    box.exec();

    if (active != nullptr && active->isVisible()) {
        active->activateWindow();
        if (focus != nullptr && focus->window() == active) {
            focus->setFocus(Qt::ActiveWindowFocusReason);
        }
    }
}
