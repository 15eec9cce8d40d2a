#include "shell/platform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QLocale>
#include <QUrl>

namespace {

// Qt tells the application object of a change of the system locale; the record follows it.
class LocaleChangeWatch : public QObject {
public:
    explicit LocaleChangeWatch(std::function<void()> changed) : changed_(std::move(changed)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange) {
            changed_();
        }
        return false;
    }

private:
    std::function<void()> changed_;
};

} // namespace

RegionalSettings SystemRegionalSettings() {
    return RegionalSettings::fromLocale(QLocale::system());
}

std::unique_ptr<QObject> WatchRegionalSettings(std::function<void()> changed) {
    return std::make_unique<LocaleChangeWatch>(std::move(changed));
}

// A desktop has no way to ask for a program's first window maximised or minimised.
ShowRequest StartupShowRequest() {
    return ShowRequest::Normal;
}

void OpenWebAddress(const QString& address, QWidget* /*owner*/) {
    QDesktopServices::openUrl(QUrl(address));
}

// Qt marks a plain window that another one owns as transient for it only when it is a dialog, so
// a taskbar lists it already.
void ListOnTaskbar(QWidget* /*window*/) {}
