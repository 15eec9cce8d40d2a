// Renders the calculator window to the PNG file named on the command line: as it first appears,
// focus and selection in Edit1, or with --worked after the worked example has been typed and
// tabbed through. Used to refresh the pictures in docs/:
//   QT_QPA_PLATFORM=offscreen build/default/tests/ui/form2_screenshot docs/form2.png
//   QT_QPA_PLATFORM=offscreen LC_ALL=en_US.UTF-8
//       build/default/tests/ui/form2_screenshot docs/form2-worked.png --worked
#include "calc/arithmetic_environment.h"
#include "shell/application.h"
#include "shell/regional_settings.h"
#include "ui/controls.h"
#include "ui/create_windows.h"
#include "ui/form2.h"
#include "window_driver.h"

#include <QLocale>
#include <QPixmap>
#include <QTest>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    const bool worked = argc == 3 && std::strcmp(argv[2], "--worked") == 0;
    if (argc != 2 && !worked) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [--worked]\n", argv[0]);
        return 2;
    }
    calc::SetArithmeticEnvironment();
    RegionalSettings regional = RegionalSettings::fromLocale(QLocale::system());
    Application application(regional);
    CreateWindows(application);
    Form2->show();
    if (!QTest::qWaitForWindowActive(Form2)) {
        std::fprintf(stderr, "the window did not become active\n");
        return 1;
    }
    if (worked) {
        // The worked example typed, then Tab through the three results.
        TypeWorkedExample();
        Key(Qt::Key_Tab);
        Key(Qt::Key_Tab);
    }
    // Each result is computed by a queued call once its field has the focus: let them run.
    QCoreApplication::processEvents();
    return Form2->grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
