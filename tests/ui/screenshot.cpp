// Renders one of the pictures in docs/ to the PNG file named on the command line, the windows put
// together as the program does:
//   calculator  the calculator as it first appears, focus and selection in Edit1;
//   worked      the calculator after the worked example has been typed and tabbed through;
//   about       the About window as the About button brings it up.
// `cmake --build build/default --target screenshots` refreshes all three.
#include "calc/arithmetic_environment.h"
#include "shell/application.h"
#include "shell/linux_locale.h"
#include "shell/regional_settings.h"
#include "ui/create_windows.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "window_driver.h"

#include <QLocale>
#include <QPixmap>
#include <QTest>
#include <cstdio>
#include <string_view>

int main(int argc, char* argv[]) {
    const std::string_view picture = argc == 3 ? argv[2] : "";
    if (picture != "calculator" && picture != "worked" && picture != "about") {
        std::fprintf(stderr, "usage: %s OUTPUT.png calculator|worked|about\n", argv[0]);
        return 2;
    }
    calc::SetArithmeticEnvironment();
    RegionalSettings regional = RegionalSettingsOfLocale(QLocale::system());
    Application application(regional);
    CreateWindows(application);
    Form2->show();
    if (!QTest::qWaitForWindowActive(Form2)) {
        std::fprintf(stderr, "the window did not become active\n");
        return 1;
    }
    QWidget* shown = Form2;
    if (picture == "worked") {
        // The worked example typed, then Tab through the three results.
        TypeWorkedExample();
        Key(Qt::Key_Tab);
        Key(Qt::Key_Tab);
    } else if (picture == "about") {
        if (!ShowAbout()) {
            std::fprintf(stderr, "the About window did not become active\n");
            return 1;
        }
        shown = Form1;
    }
    // Each result is computed by a queued call once its field has the focus: let them run.
    QCoreApplication::processEvents();
    return shown->grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
