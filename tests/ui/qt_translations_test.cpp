// Qt's own texts in the windows under a Persian interface language: the menu a field opens and
// the error box's button speak Persian, while the failure messages stay English and the windows
// keep the direction they are drawn in.

#include "calc/failures.h"
#include "shell/error_box.h"
#include "shell/qt_translations.h"
#include "shell_test_main.h"
#include "ui/controls.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "window_driver.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace {

// An action's caption as the menu draws it, without the shortcut set off after the tab.
QString Caption(const QAction* action) {
    return action->text().section(u'\t', 0, 0);
}

} // namespace

class TestQtTranslations : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase();

    void fieldMenu_data();
    void fieldMenu();
    void errorBox();
    void windowsKeepTheirDirection();

private:
    QStringList menuCaptions_;
};

void TestQtTranslations::initTestCase() {
    InstallQtTranslations(*QCoreApplication::instance());
}

void TestQtTranslations::fieldMenu_data() {
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("persian");
    QTest::newRow("undo") << "&Undo" << QStringLiteral(u"&بازگردانی");
    QTest::newRow("redo") << "&Redo" << QStringLiteral(u"باز&انجام");
    QTest::newRow("cut") << "Cu&t" << QStringLiteral(u"ب&رش");
    QTest::newRow("copy") << "&Copy" << QStringLiteral(u"&کپی");
    QTest::newRow("paste") << "&Paste" << QStringLiteral(u"&چسباندن");
    QTest::newRow("delete") << "Delete" << QStringLiteral(u"حذف");
    QTest::newRow("select all") << "Select All" << QStringLiteral(u"انتخاب همه");
}

// The menu the field really opens for a right click, read while it is up.
void TestQtTranslations::fieldMenu() {
    QFETCH(QString, english);
    QFETCH(QString, persian);

    QMenu* menu = OpenContextMenu(Form2->Edit1);
    QVERIFY(menu != nullptr);
    QStringList captions;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            captions << Caption(action);
        }
    }
    menu->close();

    QVERIFY2(captions.contains(persian), qPrintable(captions.join(u", ")));
    QVERIFY2(!captions.contains(english), qPrintable(captions.join(u", ")));
}

void TestQtTranslations::errorBox() {
    MessageBoxes boxes;
    ErrorBox(calc::EOverflow(), QStringLiteral("Caption"));

    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen[0].okCaption, QStringLiteral(u"تأیید"));
    QCOMPARE(boxes.seen[0].text, QStringLiteral("Floating point overflow."));
    QCOMPARE(boxes.seen[0].direction, Qt::LeftToRight);
}

// A right-to-left translation turns an application whose direction is left to Qt right to left.
void TestQtTranslations::windowsKeepTheirDirection() {
    QCOMPARE(Form2->layoutDirection(), Qt::LeftToRight);
    Form2->Button2Click();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    QCOMPARE(Form1->layoutDirection(), Qt::LeftToRight);
    Form1->Button1Click();
}

LL_SHELL_TEST_MAIN(TestQtTranslations)
#include "qt_translations_test.moc"
