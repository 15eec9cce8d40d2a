#include "app/application.h"
#include "app/regional_settings.h"
#include "calc/arithmetic_environment.h"
#include "ui/form1.h"
#include "ui/form2.h"

#include <QIcon>
#include <QLocale>

namespace {

// The program's icon in every size the launcher has, so each window manager can pick one.
QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/liquidlimit-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace

int main() {
    calc::SetArithmeticEnvironment();
    RegionalSettings regional = RegionalSettings::fromLocale(QLocale::system());
    Application application(regional);
    application.setWindowIcon(ProgramIcon());
    // Lets Wayland compositors tie the windows to the installed launcher and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.LiquidLimit"));

    // The calculator comes first and is the main window; its creation stamps the start time.
    Form2 = new TForm2(regional);
    application.setMainWindow(Form2);
    Form1 = new TForm1(Form2);

    Form2->show();
    return application.exec();
}
