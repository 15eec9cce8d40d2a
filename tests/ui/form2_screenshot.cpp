// Renders the calculator window as it first appears, focus and selection in Edit1, to the PNG file
// named on the command line. Used to refresh docs/form2.png:
//   QT_QPA_PLATFORM=offscreen build/default/tests/ui/form2_screenshot docs/form2.png
#include "app/application.h"
#include "app/regional_settings.h"
#include "calc/arithmetic_environment.h"
#include "ui/form1.h"
#include "ui/form2.h"

#include <QLocale>
#include <QPixmap>
#include <QTest>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    calc::SetArithmeticEnvironment();
    RegionalSettings regional = RegionalSettings::fromLocale(QLocale::system());
    Application application(regional);
    Form2 = new TForm2(regional);
    application.setMainWindow(Form2);
    Form1 = new TForm1(Form2);
    Form2->show();
    if (!QTest::qWaitForWindowActive(Form2)) {
        std::fprintf(stderr, "the window did not become active\n");
        return 1;
    }
    return Form2->grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
