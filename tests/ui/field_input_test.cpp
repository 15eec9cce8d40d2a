// The calculator's fields as a Persian user types into them: the keys of a Persian or a US layout,
// the numeric keypad and the clipboard. Keys arrive through the platform window carrying the text
// the layout would type. What other programs set through AT-SPI is the screen-reader suite's
// EditableText test.

#include "calc/failures.h"
#include "calc/flow_curve.h"
#include "data_row.h"
#include "shell/linux_locale.h"
#include "shell/regional_settings.h"
#include "shell_test_main.h"
#include "ui/controls.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "window_driver.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>

namespace {

// One key as a layout types it: the key, its modifiers and the text it produces.
struct Stroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

QList<Stroke> AsciiDigits(const QString& digits) {
    QList<Stroke> strokes;
    for (const QChar c : digits) {
        strokes.append({Qt::Key(Qt::Key_0 + (c.unicode() - u'0')), {}, QString(c)});
    }
    return strokes;
}

// Characters outside ASCII come with their code point as the key, as X11 reports them.
QList<Stroke> Characters(const QString& text, Qt::KeyboardModifiers modifiers = {}) {
    QList<Stroke> strokes;
    for (const QChar c : text) {
        strokes.append({Qt::Key(c.unicode()), modifiers, QString(c)});
    }
    return strokes;
}

// The keypad's decimal key of a US layout: "." with the keypad's modifier.
const Stroke keypadDecimal{Qt::Key_Period, Qt::KeypadModifier, QStringLiteral(".")};

void Press(const QList<Stroke>& strokes) {
    for (const Stroke& stroke : strokes) {
        QTest::sendKeyEvent(QTest::Press, FocusWindow(), stroke.key, stroke.text, stroke.modifiers);
        QTest::sendKeyEvent(QTest::Release, FocusWindow(), stroke.key, stroke.text,
                            stroke.modifiers);
    }
    Settle();
}

QString Utf16(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

} // namespace

Q_DECLARE_METATYPE(QList<Stroke>)

class TestFieldInput : public WindowTest {
    Q_OBJECT

private slots:
    void typedNumbers_data();
    void typedNumbers();
    void pastedDigits_data();
    void pastedDigits();

private:
    // The run's record filled from `locale`, as after the system announced it: the calculator
    // reads the record at every key and every calculation.
    static void UseLocale(const QString& locale) {
        TestRegionalSettings() = RegionalSettingsOfLocale(QLocale(locale));
    }
};

void TestFieldInput::typedNumbers_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QList<Stroke>>("strokes");
    QTest::addColumn<QString>("field"); // what the field then shows
    // What the same trial typed as ASCII digits and "." reads as under C, or empty when the text
    // is no number.
    QTest::addColumn<QString>("asUnderC");
    const QString fa = QStringLiteral("fa_IR");
    // The Persian layout: Persian digits on the top row, the momayyez on Shift and a key.
    Row("fa_IR, Persian layout", fa,
        Characters(u"۵۰"_qs) + Characters(u"٫"_qs, Qt::ShiftModifier) + Characters(u"۵"_qs),
        u"50٫5"_qs, "50.5");
    Row("fa_IR, US layout and the keypad's decimal key", fa,
        AsciiDigits("50") + QList<Stroke>{keypadDecimal} + AsciiDigits("5"), u"50٫5"_qs, "50.5");
    Row("fa_IR, Arabic-Indic digits", fa, Characters(u"١٢٫٥"_qs), u"12٫5"_qs, "12.5");
    Row("fa_IR, keypad digits", fa,
        QList<Stroke>{{Qt::Key_7, Qt::KeypadModifier, "7"},
                      keypadDecimal,
                      {Qt::Key_2, Qt::KeypadModifier, "2"}},
        u"7٫2"_qs, "7.2");
    Row("de_DE, the keypad's decimal key", "de_DE",
        AsciiDigits("50") + QList<Stroke>{keypadDecimal} + AsciiDigits("5"), "50,5", "50.5");
    Row("de_DE, the keypad key of a German layout", "de_DE",
        AsciiDigits("50") + QList<Stroke>{{Qt::Key_Comma, Qt::KeypadModifier, ","}} +
            AsciiDigits("5"),
        "50,5", "50.5");
    // Another locale sees no change: the keypad types its "." and "." stays the separator.
    Row("en_US, the keypad's decimal key", "en_US",
        AsciiDigits("50") + QList<Stroke>{keypadDecimal} + AsciiDigits("5"), "50.5", "50.5");
    Row("en_US, the main row's period", "en_US",
        AsciiDigits("50") + QList<Stroke>{{Qt::Key_Period, {}, "."}} + AsciiDigits("5"), "50.5",
        "50.5");
    // A word stays a word, and fails with the word as the user typed it.
    Row("fa_IR, a Persian word", fa, Characters(u"خاک"_qs), u"خاک"_qs, "");
    Row("fa_IR, the main row's period is not the separator", fa,
        AsciiDigits("50") + QList<Stroke>{{Qt::Key_Period, {}, "."}} + AsciiDigits("5"), "50.5",
        "");
}

// Typed over the selected instruction of Edit1, with the other trials in place, and the slope
// computed by entering Edit5: the same slope as the ASCII trial gives under C, or the failure
// that names the text as the field shows it.
void TestFieldInput::typedNumbers() {
    QFETCH(QString, locale);
    QFETCH(QList<Stroke>, strokes);
    QFETCH(QString, field);
    QFETCH(QString, asUnderC);
    UseLocale(locale);
    QCOMPARE(QApplication::focusWidget(), Form2->Edit1);
    Press(strokes);
    QCOMPARE(Form2->Edit1->text(), field);

    Form2->Edit2->setText(QStringLiteral("10"));
    Form2->Edit3->setText(QStringLiteral("40"));
    Form2->Edit4->setText(QStringLiteral("100"));
    MessageBoxes boxes;
    Form2->Edit4->setFocus(Qt::OtherFocusReason);
    Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Form2->Edit5);

    if (asUnderC.isEmpty()) {
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.front().spoken,
                 Utf16(calc::EConvertError(field.toStdU16String()).message()) + u'.');
        QCOMPARE(Form2->Edit5->text(), QString());
        return;
    }
    QCOMPARE(boxes.seen.size(), 0);
    const QString underC = Utf16(calc::FlowIndex(u"40", asUnderC.toStdU16String(), u"100", u"10"));
    QString slope = Form2->Edit5->text();
    slope.replace(QChar(TestRegionalSettings().number.decimalSeparator), u'.');
    QCOMPARE(slope, underC);
}

void TestFieldInput::pastedDigits_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("field");
    Row("Persian digits", u"۱۰۰"_qs, "100");
    Row("Arabic-Indic digits", u"١٠٠"_qs, "100");
    Row("ASCII digits", "100", "100");
    Row("a Persian word and digits: only the digits change", u"آزمایش ۲"_qs, u"آزمایش 2"_qs);
}

// Ctrl+V over Edit2's selected instruction, the way a user fills a field from a table.
void TestFieldInput::pastedDigits() {
    QFETCH(QString, clipboard);
    QFETCH(QString, field);
    UseLocale(QStringLiteral("fa_IR"));
    QCOMPARE(QApplication::focusWidget(), Form2->Edit1);
    Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Form2->Edit2);
    QGuiApplication::clipboard()->setText(clipboard);
    Key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Form2->Edit2->text(), field);
    if (field == u"100") {
        QCOMPARE(Utf16(calc::LiquidLimit(u"0", Form2->Edit2->text().toStdU16String())),
                 QStringLiteral("100"));
    }
}

LL_SHELL_TEST_MAIN(TestFieldInput)
#include "field_input_test.moc"
