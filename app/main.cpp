#include "calc/arithmetic_environment.h"
#include "shell/application.h"
#include "shell/platform.h"
#include "shell/qt_translations.h"
#include "shell/regional_settings.h"
#include "ui/create_windows.h"

#include <QDir>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

namespace {

// The program's icon in every size built into it (app/CMakeLists.txt), the sizes window managers
// draw in title bars, task lists and switchers; menus and launchers take the installed theme icons
// instead. The images are decoded as PNG by name: left to guess the format, Qt would
// load every image-format plugin on the system to ask it, which costs more than the rest of the
// start-up together.
QIcon ProgramIcon() {
    QIcon icon;
    const QDir images(QStringLiteral(":/icons"));
    for (const QString& image : images.entryList(QDir::Files)) {
        QImageReader reader(images.filePath(image), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace

int main() {
    calc::SetArithmeticEnvironment();
    RegionalSettings regional = SystemRegionalSettings();
    Application application(regional);
    application.setWindowIcon(ProgramIcon());
    InstallQtTranslations(application);
    // Lets Wayland compositors tie the windows to the installed launcher and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.LiquidLimit"));

    CreateWindows(application);
    application.showMainWindow();
    return application.exec();
}
