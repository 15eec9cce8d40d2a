// Huge field texts and long sessions: a field has no length limit, so the error box must come up
// fitted to the screen whatever it quotes, and Clear must let go of what it cleared.

#include "calc/failures.h"
#include "shell/error_box.h"
#include "shell_test_main.h"
#include "ui/controls.h"
#include "ui/form2.h"
#include "window_driver.h"

#include <QClipboard>

class TestBigTexts : public WindowTest {
    Q_OBJECT

private slots:
    void errorBoxFitsTheScreen_data();
    void errorBoxFitsTheScreen();
    void clearForgetsWhatItCleared();
};

void TestBigTexts::errorBoxFitsTheScreen_data() {
    QTest::addColumn<QString>("field");
    constexpr qsizetype million = 1'000'000;
    // Word wrap broke a field of blanks into thousands of lines.
    QTest::newRow("blanks") << QString(million, QChar(u' '));
    QTest::newRow("one long word") << QString(million, QChar(u'7'));
    QTest::newRow("Persian words") << u"درصد رطوبت "_qs.repeated(million / 11);
    QTest::newRow("line breaks") << u"5\n"_qs.repeated(million / 2);
    QTest::newRow("short, shown whole") << u"خاک 50"_qs;
}

// The box comes up within the screen with its OK button on it, and the whole message is still
// there: for a screen reader and for Ctrl+C, which copies the message itself.
void TestBigTexts::errorBoxFitsTheScreen() {
    QFETCH(QString, field);
    // Over the calculator, as the program shows it, in the calculator's face; measured as the
    // user first sees the box, once its message has been painted.
    MessageBoxes boxes;
    ErrorBox(calc::EConvertError(field.toStdU16String()), QStringLiteral("Caption"));
    QCOMPARE(boxes.seen.size(), 1);
    const MessageBoxes::Box& shown = boxes.seen[0];
    const QString message = u"'"_qs + field + u"' is not a valid floating point value."_qs;
    // Where the box stands is the window system's business (here the calculator itself does not
    // fit Qt's headless screen); its size is the box's.
    QVERIFY(shown.frame.width() <= shown.screen.width());
    QVERIFY(shown.frame.height() <= shown.screen.height());
    QVERIFY(shown.frame.contains(shown.okButton));
    // Ctrl+C goes to the control with the focus, the OK button.
    QVERIFY(shown.okHasFocus);
    QVERIFY(shown.spoken == message); // not QCOMPARE: it would print a million characters
    QVERIFY(shown.copied == message);
}

// Clear empties the fields and what they remember: undo afterwards brings nothing back, neither
// the cleared text nor what was typed or pasted before it.
void TestBigTexts::clearForgetsWhatItCleared() {
    TForm2& form = *Form2;
    QGuiApplication::clipboard()->setText(QStringLiteral("4242"));
    for (TEdit* field : {form.Edit1, form.Edit3, form.Edit5}) {
        field->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(field, QStringLiteral("50"));
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(field->isUndoAvailable());
    }
    QTest::mouseClick(form.Button4, Qt::LeftButton);
    for (TEdit* field : {form.Edit1, form.Edit3, form.Edit5}) {
        field->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field->text(), QString());
        QVERIFY(!field->isUndoAvailable());
    }
}

LL_SHELL_TEST_MAIN(TestBigTexts)

#include "big_texts_test.moc"
