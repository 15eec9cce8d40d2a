// What a taskbar sees of the program: on an X server, a session bus and a window manager of the
// test's own (tests/support/private_desktop.sh), the windows the manager lists as clients, their
// state and the hints a taskbar reads. The program must always keep a window the user can reach
// from the taskbar, also while the About window stands in for the hidden calculator and when it is
// minimised.

#include "calc/arithmetic_environment.h"
#include "shell/application.h"
#include "shell/linux_locale.h"
#include "shell/regional_settings.h"
#include "ui/controls.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "window_driver.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

QString Xprop(const QStringList& arguments) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), arguments);
    xprop.waitForFinished(10000);
    return QString::fromLocal8Bit(xprop.readAllStandardOutput());
}

// The client windows the window manager lists (_NET_CLIENT_LIST).
QList<WId> ClientWindows() {
    QList<WId> windows;
    const QString list = Xprop({"-root", "_NET_CLIENT_LIST"});
    static const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
    for (const auto& match : id.globalMatch(list)) {
        windows.push_back(match.captured().toULongLong(nullptr, 16));
    }
    return windows;
}

QString Properties(WId window) {
    return Xprop({"-id", QString::number(window), "WM_TRANSIENT_FOR", "_NET_WM_STATE",
                  "_NET_WM_WINDOW_TYPE"});
}

// Listed in a taskbar as a task of its own: a client of the manager, not asked to be skipped,
// not transient for another window and not a dialog.
bool OnTaskbar(WId window) {
    if (!ClientWindows().contains(window)) {
        return false;
    }
    const QString properties = Properties(window);
    return !properties.contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")) &&
           properties.contains(QStringLiteral("WM_TRANSIENT_FOR:  not found")) &&
           !properties.contains(QStringLiteral("_NET_WM_WINDOW_TYPE_DIALOG"));
}

bool Minimised(WId window) {
    return Properties(window).contains(QStringLiteral("_NET_WM_STATE_HIDDEN"));
}

// What the program has on the taskbar, of its two windows.
QList<QWidget*> Tasks() {
    QList<QWidget*> tasks;
    for (QWidget* window : {static_cast<QWidget*>(Form2), static_cast<QWidget*>(Form1)}) {
        if (window->testAttribute(Qt::WA_WState_Created) && OnTaskbar(window->winId())) {
            tasks.push_back(window);
        }
    }
    return tasks;
}

} // namespace

class TestTaskbar : public WindowTest {
    Q_OBJECT

private slots:
    void calculatorIsOnTheTaskbar() {
        QTRY_COMPARE_WITH_TIMEOUT(Tasks(), QList<QWidget*>{Form2}, 10000);
    }

    // While the About window is up it is the program's one window; minimised, it stays on the
    // taskbar, and a taskbar's click (a request to activate it) brings it back.
    void minimisedAboutWindowStaysReachable() {
        Form2->Button2->click();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QTRY_COMPARE_WITH_TIMEOUT(Tasks(), QList<QWidget*>{Form1}, 10000);

        Form1->showMinimized();
        QTRY_VERIFY_WITH_TIMEOUT(Minimised(Form1->winId()), 10000);
        QCOMPARE(Tasks(), QList<QWidget*>{Form1});

        QProcess::execute(QStringLiteral("xdotool"),
                          {"windowactivate", QString::number(Form1->winId())});
        QTRY_VERIFY_WITH_TIMEOUT(!Minimised(Form1->winId()), 10000);
        QVERIFY(QTest::qWaitForWindowActive(Form1));

        Form1->Button1->click();
        QVERIFY(QTest::qWaitForWindowActive(Form2));
        QTRY_COMPARE_WITH_TIMEOUT(Tasks(), QList<QWidget*>{Form2}, 10000);
    }
};

// Run inside tests/support/private_desktop.sh --window-manager, which has the display, the bus
// and openbox up before the test starts and ends them after it.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        qCritical("run me on a private desktop: tests/support/private_desktop.sh --window-manager");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    calc::SetArithmeticEnvironment();
    RegionalSettings regional = RegionalSettingsOfLocale(QLocale::system());
    Application application(regional);
    TestTaskbar test;
    return QTest::qExec(&test, argc, argv);
}

#include "taskbar_test.moc"
