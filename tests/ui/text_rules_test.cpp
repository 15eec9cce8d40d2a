// The text rules calc/ shares with the web page ask which code units are marks, blanks and
// digits from a table of their own; the windows' other text handling asks Qt. Both must agree
// on every code unit, or the error box would cut a quote where Qt's layout sees one character.

#include "calc/unicode_classes.h"

#include <QTest>

class TestTextRules : public QObject {
    Q_OBJECT

private slots:
    void classesAgreeWithQt();
};

void TestTextRules::classesAgreeWithQt() {
    for (char32_t u = 0; u <= 0xFFFF; ++u) {
        const auto unit = static_cast<char16_t>(u);
        const QChar c(unit);
        const QByteArray at = QByteArray::number(static_cast<uint>(u), 16);
        QVERIFY2(calc::unicode::IsMark(unit) == c.isMark(), "mark U+" + at);
        QVERIFY2(calc::unicode::IsSpace(unit) == c.isSpace(), "space U+" + at);
        QVERIFY2(calc::unicode::IsDigit(unit) == c.isDigit(), "digit U+" + at);
        QVERIFY2(calc::unicode::IsLowSurrogate(unit) == c.isLowSurrogate(), "surrogate U+" + at);
    }
}

QTEST_APPLESS_MAIN(TestTextRules)
#include "text_rules_test.moc"
