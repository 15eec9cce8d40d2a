// What a taskbar sees of the program: on an X server, a session bus and a window manager of the
// test's own (Xvfb, dbus-daemon and openbox, ended by their process ids), the windows the
// manager lists as clients, their state and the hints a taskbar reads. The program must always
// keep a window the user can reach from the taskbar, also while the About window stands in for
// the hidden calculator and when it is minimised.

#include "calc/arithmetic_environment.h"
#include "shell/application.h"
#include "shell/regional_settings.h"
#include "ui/controls.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "window_driver.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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

namespace {

pid_t Spawn(const std::vector<std::string>& command) {
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv;
        for (const std::string& word : command) {
            argv.push_back(const_cast<char*>(word.c_str()));
        }
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        std::_Exit(127);
    }
    return child;
}

void End(pid_t child) {
    if (child > 0) {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
    }
}

// The line a server writes to the pipe once it is ready, without its newline; empty if the pipe
// closed before a whole line came. Servers may write the line in pieces and stop if the pipe is
// closed before they are done (Xvfb writes the display number and the newline separately), so
// the read goes on up to the newline.
std::string ReadLine(int fd) {
    std::string line;
    char c = 0;
    for (;;) {
        const ssize_t got = read(fd, &c, 1);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got != 1) {
            return {};
        }
        if (c == '\n') {
            return line;
        }
        line += c;
    }
}

// Starts a server that writes a line to the file descriptor it is given once it is ready; the
// line is left in `line`. Returns the server's process id, or -1.
pid_t StartServer(const std::vector<std::string>& command, const std::string& fdOption,
                  std::string& line) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return -1;
    }
    std::vector<std::string> withFd = command;
    withFd.push_back(fdOption + std::to_string(pipeEnds[1]));
    const pid_t server = Spawn(withFd);
    close(pipeEnds[1]);
    line = ReadLine(pipeEnds[0]);
    close(pipeEnds[0]);
    if (line.empty()) {
        End(server);
        return -1;
    }
    return server;
}

} // namespace

int main(int argc, char* argv[]) {
    // An X server of the test's own, on the display number it picks and writes back.
    std::string display;
    const pid_t server = StartServer(
        {"Xvfb", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-displayfd"}, "", display);
    if (server < 0) {
        return 1;
    }
    // A session bus around the display, as a desktop has: without one, Qt's D-Bus connection
    // would have libdbus try to launch a bus for the display, which fails where no dbus-launch is
    // installed and leaks the failure's buffer.
    std::string bus;
    const pid_t busDaemon =
        StartServer({"dbus-daemon", "--config-file=" LL_SESSION_BUS_CONFIG, "--nofork"},
                    "--print-address=", bus);
    if (busDaemon < 0) {
        End(server);
        return 1;
    }
    setenv("DISPLAY", (":" + display).c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    // Openbox marks the root window as managed before it has taken over the windows already
    // there, and a window shown in between is adopted without the focus. The command it runs
    // once it has taken over and is about to handle events marks the root window for the test.
    const pid_t manager =
        Spawn({"openbox", "--sm-disable", "--startup",
               "xprop -root -f LL_TEST_WINDOW_MANAGER 8s -set LL_TEST_WINDOW_MANAGER running"});
    int result = 1;
    {
        calc::SetArithmeticEnvironment();
        RegionalSettings regional = RegionalSettings::fromLocale(QLocale::system());
        Application application(regional);
        bool managed = false;
        for (int wait = 0; wait < 600 && !managed; ++wait) {
            managed =
                Xprop({"-root", "LL_TEST_WINDOW_MANAGER"}).contains(QStringLiteral("\"running\""));
            if (!managed) {
                QTest::qWait(100);
            }
        }
        if (managed) {
            TestTaskbar test;
            result = QTest::qExec(&test, argc, argv);
        } else {
            qCritical("the window manager did not come up");
        }
    }
    End(manager);
    End(busDaemon);
    End(server);
    return result;
}

#include "taskbar_test.moc"
