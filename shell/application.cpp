#include "shell/application.h"

#include "calc/failures.h"
#include "shell/application_title.h"
#include "shell/error_box.h"

#include <QEvent>
#include <QLocale>

namespace {

// QApplication keeps a reference to argc and the argv array for its whole life.
int qtArgc = 1;
char qtProgramName[] = "liquidlimit";
char* qtArgv[] = {qtProgramName, nullptr};

} // namespace

Application::Application(RegionalSettings& regional)
    : QApplication(qtArgc, qtArgv), regional_(regional),
      title_(ApplicationTitle(applicationFilePath())) {
    setQuitOnLastWindowClosed(false);
}

Application::~Application() {
    delete mainWindow_.data();
}

void Application::setMainWindow(QWidget* window) {
    mainWindow_ = window;
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        const bool result = QApplication::notify(receiver, event);
        if (event->type() == QEvent::Close && receiver == mainWindow_ && event->isAccepted()) {
            quit();
        }
        return result;
    } catch (const calc::Failure& failure) {
        ErrorBox(failure, title_);
        return true;
    }
}

void RunHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const calc::Failure& failure) {
        // The program always runs in its own application object; the title it would have is
        // the fallback for a caller that runs under a plain one.
        const auto* application = qobject_cast<const Application*>(QCoreApplication::instance());
        ErrorBox(failure, application != nullptr
                              ? application->title()
                              : ApplicationTitle(QCoreApplication::applicationFilePath()));
    }
}

bool Application::event(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        regional_ = RegionalSettings::fromLocale(QLocale::system());
    }
    return QApplication::event(event);
}
