// The application shell without the windows: the title rule, the error box text, the regional
// settings record and the time and date stamp it writes.

#include "app/application.h"
#include "app/application_title.h"
#include "app/error_box.h"
#include "app/regional_settings.h"
#include "calc/failures.h"
#include "shell_test_main.h"

#include <QAbstractButton>
#include <QDate>
#include <QMessageBox>
#include <QTime>
#include <QTimer>
#include <QWidget>

class TestShell : public QObject {
    Q_OBJECT

private slots:
    void title_data();
    void title();
    void titleOfThisRun();

    void errorBoxText_data();
    void errorBoxText();
    void errorBoxShowsTheFailure();

    void regionalFromLocale_data();
    void regionalFromLocale();
    void regionalFallbacks_data();
    void regionalFallbacks();

    void stamp_data();
    void stamp();

    void localeChangeRefillsTheRecord();
};

void TestShell::title_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("extension cut, rest lowered") << "LiquidLimit.exe"
                                                 << "Liquidlimit";
    QTest::newRow("no dot") << "LiquidLimit"
                            << "Liquidlimit";
    QTest::newRow("first character keeps its case") << "liquidLimit"
                                                    << "liquidlimit";
    QTest::newRow("lower case stays lower") << "liquidlimit"
                                            << "liquidlimit";
    QTest::newRow("cut at the first dot") << "A.B.C"
                                          << "A";
    QTest::newRow("directory dropped") << "/usr/local/bin/LIQUID"
                                       << "Liquid";
    QTest::newRow("dot in the directory only") << "/opt/ll.d/Prog"
                                               << "Prog";
    QTest::newRow("nothing before the dot") << "/tmp/.hidden"
                                            << "";
    QTest::newRow("non-ASCII lowered too") << u"ÄÖÜ.exe"_qs << u"Äöü"_qs;
}

void TestShell::title() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitle(path), title);
}

void TestShell::titleOfThisRun() {
    // The title comes from the executable actually running, not from a name built in.
    QCOMPARE(static_cast<Application*>(qApp)->title(), QStringLiteral("test_shell"));
}

void TestShell::errorBoxText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    QTest::newRow("letter") << "Floating point overflow"
                            << "Floating point overflow.";
    QTest::newRow("period already") << "Done."
                                    << "Done.";
    QTest::newRow("trailing blank") << "Done "
                                    << "Done ";
    QTest::newRow("hyphen is below the period") << "a-"
                                                << "a-";
    QTest::newRow("apostrophe is below the period") << "'x'"
                                                    << "'x'";
    QTest::newRow("slash is above the period") << "a/"
                                               << "a/.";
    QTest::newRow("digit") << "a1"
                           << "a1.";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("Persian letter") << u"خاک"_qs << u"خاک."_qs;
    QTest::newRow("conversion of an empty text") << "'' is not a valid floating point value"
                                                 << "'' is not a valid floating point value.";
}

void TestShell::errorBoxText() {
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(ErrorBoxText(QStringView(message).toString().toStdU16String()), text);
}

void TestShell::errorBoxShowsTheFailure() {
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowActive(&owner));

    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    QWidget* parent = nullptr;
    Qt::LayoutDirection direction = Qt::RightToLeft;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = int(box->buttons().size());
        parent = box->parentWidget();
        direction = box->layoutDirection();
        box->button(QMessageBox::Ok)->click();
    });
    ErrorBox(calc::EOverflow(), QStringLiteral("Caption"));

    QCOMPARE(caption, QStringLiteral("Caption"));
    QCOMPARE(text, QStringLiteral("Floating point overflow."));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, 1);
    QCOMPARE(parent, &owner);
    QCOMPARE(direction, Qt::LeftToRight);
}

void TestShell::regionalFromLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("dateSeparator");
    QTest::addColumn<QChar>("timeSeparator");
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<bool>("leadingZero");
    QTest::addColumn<bool>("twelveHour");
    QTest::addColumn<bool>("markerFirst");
    QTest::addColumn<QString>("am");
    QTest::addColumn<QString>("pm");
    QTest::newRow("en_US") << "en_US" << QChar(u'.') << QChar(u'/') << QChar(u':') << "M/d/yy"
                           << false << true << false << "AM"
                           << "PM";
    QTest::newRow("de_DE") << "de_DE" << QChar(u',') << QChar(u'.') << QChar(u':') << "dd.MM.yy"
                           << true << false << false << "AM"
                           << "PM";
    QTest::newRow("fa_IR") << "fa_IR" << QChar(u'\u066B') << QChar(u'/') << QChar(u':')
                           << "yyyy/M/d" << false << false << false << u"قبل\u200Cازظهر"_qs
                           << u"بعدازظهر"_qs;
    QTest::newRow("ko_KR marker first, two-character date separator")
        << "ko_KR" << QChar(u'.') << QChar(u'/') << QChar(u':') << "yy. M. d." << false << true
        << true << u"오전"_qs << u"오후"_qs;
    QTest::newRow("C gives no date pattern") << "C" << QChar(u'.') << QChar(u'/') << QChar(u':')
                                             << "M/d/yy" << true << false << false << "AM"
                                             << "PM";
}

void TestShell::regionalFromLocale() {
    QFETCH(QString, locale);
    const RegionalSettings settings = RegionalSettings::fromLocale(QLocale(locale));
    QTEST(QChar(settings.number.decimalSeparator), "decimal");
    QTEST(settings.dateSeparator, "dateSeparator");
    QTEST(settings.timeSeparator, "timeSeparator");
    QTEST(settings.shortDateFormat, "shortDate");
    QTEST(settings.hourLeadingZero, "leadingZero");
    QTEST(settings.twelveHourClock, "twelveHour");
    QTEST(settings.markerBeforeTime, "markerFirst");
    QTEST(settings.amText, "am");
    QTEST(settings.pmText, "pm");
}

// Values no installed locale has, to show what the record falls back to.
void TestShell::regionalFallbacks_data() {
    QTest::addColumn<QString>("decimalPoint");
    QTest::addColumn<QString>("datePattern");
    QTest::addColumn<QString>("timePattern");
    QTest::addColumn<QString>("am");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("dateSeparator");
    QTest::addColumn<QChar>("timeSeparator");
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<QString>("amText");
    QTest::newRow("two-character decimal separator")
        << u"\u066B\u066B"_qs << "dd.MM.yy"
        << "HH:mm"
        << "AM" << QChar(u'.') << QChar(u'.') << QChar(u':') << "dd.MM.yy"
        << "AM";
    QTest::newRow("empty decimal separator")
        << ""
        << "dd.MM.yy"
        << "HH:mm"
        << "AM" << QChar(u'.') << QChar(u'.') << QChar(u':') << "dd.MM.yy"
        << "AM";
    QTest::newRow("no date pattern")
        << ","
        << ""
        << "HH:mm"
        << "AM" << QChar(u',') << QChar(u'/') << QChar(u':') << "M/d/yy"
        << "AM";
    QTest::newRow("two-character time separator")
        << "."
        << "d/M/yy"
        << "HH' h 'mm"
        << "AM" << QChar(u'.') << QChar(u'/') << QChar(u':') << "d/M/yy"
        << "AM";
    QTest::newRow("quoted time separator")
        << "."
        << "d/M/yy"
        << "HH'h'mm"
        << "AM" << QChar(u'.') << QChar(u'/') << QChar(u'h') << "d/M/yy"
        << "AM";
    QTest::newRow("no AM text") << "."
                                << "d/M/yy"
                                << "h:mm AP"
                                << "" << QChar(u'.') << QChar(u'/') << QChar(u':') << "d/M/yy"
                                << "am";
}

void TestShell::regionalFallbacks() {
    LocaleFacts facts = LocaleFacts::of(QLocale::c());
    QFETCH(QString, decimalPoint);
    QFETCH(QString, datePattern);
    QFETCH(QString, timePattern);
    QFETCH(QString, am);
    facts.decimalPoint = decimalPoint;
    facts.shortDatePattern = datePattern;
    facts.shortTimePattern = timePattern;
    facts.amText = am;
    const RegionalSettings settings = RegionalSettings::fromFacts(facts);
    QTEST(QChar(settings.number.decimalSeparator), "decimal");
    QTEST(settings.dateSeparator, "dateSeparator");
    QTEST(settings.timeSeparator, "timeSeparator");
    QTEST(settings.shortDateFormat, "shortDate");
    QTEST(settings.amText, "amText");
}

void TestShell::stamp_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("longTime");
    QTest::addColumn<QString>("shortDate");
    const QDate day(2026, 3, 7);
    QTest::newRow("en_US morning") << "en_US" << QTime(9, 5, 7) << day << "9:05:07 AM"
                                   << "3/7/26";
    QTest::newRow("en_US evening") << "en_US" << QTime(21, 5, 7) << day << "9:05:07 PM"
                                   << "3/7/26";
    QTest::newRow("en_US midnight") << "en_US" << QTime(0, 0, 0) << day << "12:00:00 AM"
                                    << "3/7/26";
    QTest::newRow("en_US noon") << "en_US" << QTime(12, 30, 0) << day << "12:30:00 PM"
                                << "3/7/26";
    QTest::newRow("de_DE") << "de_DE" << QTime(9, 5, 7) << day << "09:05:07"
                           << "07.03.26";
    // Gregorian year and ASCII digits, not 1404/12/16 in Persian digits.
    QTest::newRow("fa_IR") << "fa_IR" << QTime(21, 5, 7) << day << "21:05:07"
                           << "2026/3/7";
    QTest::newRow("ko_KR marker first")
        << "ko_KR" << QTime(21, 5, 7) << day << u"오후 9:05:07"_qs << "26. 3. 7.";
    QTest::newRow("C") << "C" << QTime(9, 5, 7) << day << "09:05:07"
                       << "3/7/26";
}

void TestShell::stamp() {
    QFETCH(QString, locale);
    QFETCH(QTime, time);
    QFETCH(QDate, date);
    const RegionalSettings settings = RegionalSettings::fromLocale(QLocale(locale));
    QTEST(settings.longTime(time), "longTime");
    QTEST(settings.shortDate(date), "shortDate");
}

void TestShell::localeChangeRefillsTheRecord() {
    // The test runs under LC_ALL=fa_IR.UTF-8; start from a record that is visibly different.
    RegionalSettings& regional = TestRegionalSettings();
    regional = RegionalSettings::fromLocale(QLocale(QStringLiteral("de_DE")));
    QCOMPARE(QChar(regional.number.decimalSeparator), QChar(u','));

    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);

    QCOMPARE(QChar(regional.number.decimalSeparator), QChar(u'\u066B'));
    QCOMPARE(regional.shortDateFormat, QStringLiteral("yyyy/M/d"));
}

LL_SHELL_TEST_MAIN(TestShell)
#include "test_shell.moc"
