// Huge field texts and long sessions, measured inside the program's application object:
//  - from entering the slope field with a huge text in a trial field to the error box painted,
//    the box's size against the screen, and the time to dismiss it;
//  - a key typed and a BackSpace at the end of a field that holds a huge text;
//  - the resident memory over twenty cycles of pasting a megabyte and pressing Clear.
// Prints figures; passes or fails nothing.
//
//   big_texts_bench [MAX_EXPONENT]   (default 7: texts of 10^4, 10^6 and 10^7 characters)

#include "calc/arithmetic_environment.h"
#include "shell/application.h"
#include "shell/linux_locale.h"
#include "shell/regional_settings.h"
#include "ui/controls.h"
#include "ui/create_windows.h"
#include "ui/form2.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {

// Reads the second figure of statm, the resident pages, and scales it by the page size: 25600
// pages of 4096 bytes give 100 MiB. If the file cannot be read, the result is 0.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Notes when the error box's message is first painted.
class PaintWatch : public QObject {
public:
    // Milliseconds on `clock`, or -1 until the label is painted; the poll in BoxFromHugeField
    // waits for it to leave -1.
    qint64 paintedAt = -1;
    QElapsedTimer clock;

protected:
    // Installed on the application object, so it sees the events of its widgets. It returns false
    // in every case, because true would swallow the event and leave the box unpainted.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Later paints must not move the time, hence the test for -1. The object name is the one
        // QMessageBox gives its own text label.
        if (event->type() == QEvent::Paint && paintedAt < 0 &&
            watched->objectName() == QStringLiteral("qt_msgbox_label")) {
            paintedAt = clock.elapsed();
        }
        return false;
    }
};

// Fills the trial fields with one text of blanks among them, moves the focus into Edit5 to provoke
// the error box, and has a timer press OK, since the modal box holds up the code that opened it.
void BoxFromHugeField(TForm2& form, qsizetype length) {
    form.Edit1->setText(QStringLiteral("50"));
    form.Edit2->setText(QStringLiteral("10"));
    form.Edit3->setText(QString(length, QChar(u' ')));
    form.Edit4->setText(QStringLiteral("100"));
    // The focus starts outside Edit5, so that entering it later is a real change of focus; pending
    // events are then worked off before the clock starts.
    form.Edit4->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();

    PaintWatch watch;
    qApp->installEventFilter(&watch);
    QSize boxSize;
    QRect okButton;
    qint64 dismissedAt = -1;
    qint64 clickedAt = -1;
    QTimer poll;
    // Runs inside the box's own event loop. It does nothing until the box is up and painted, and
    // `clickedAt` keeps it from pressing OK twice.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || watch.paintedAt < 0 || clickedAt >= 0) {
            return;
        }
        // The geometry must be read before the click, as the box does not outlive it.
        boxSize = box->frameGeometry().size();
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        okButton = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        clickedAt = watch.clock.elapsed();
        ok->click();
    });
    // An interval of 0 fires whenever the event loop has nothing else to do, so the click follows
    // soon after the paint.
    poll.start(0);
    watch.clock.start();
    form.Edit5->setFocus(Qt::TabFocusReason);
    // The box is shown from inside this loop and has been destroyed once it returns.
    while (clickedAt < 0) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // Taken after the box's loop has unwound, so the difference from `clickedAt` covers closing
    // the box as well as the click.
    dismissedAt = watch.clock.elapsed();
    poll.stop();
    qApp->removeEventFilter(&watch);

    const QRect screen = form.screen()->availableGeometry();
    std::printf("  %9lld blanks: box painted after %8.1f ms, closed %8.1f ms after OK; box %4d x "
                "%5d px on a %d x %d screen, OK button %s\n",
                static_cast<long long>(length), double(watch.paintedAt),
                double(dismissedAt - clickedAt), boxSize.width(), boxSize.height(), screen.width(),
                screen.height(), screen.contains(okButton) ? "on the screen" : "OFF the screen");
    form.Edit3->setText(QString());
}

// Times a digit, a BackSpace and a Left at the end of the text. Events are processed before the
// clock is read, so that the repaint a key causes counts too. The division drops a remainder:
// 10,000 characters of a ten-character pattern are 1,000 copies.
void KeysInHugeField(TEdit* field, const QString& pattern, qsizetype length) {
    field->setText(pattern.repeated(length / pattern.size()));
    field->setFocus(Qt::OtherFocusReason);
    field->end(false);
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(field, Qt::Key_5);
    QCoreApplication::processEvents();
    // Nanoseconds divided down keep the fraction of a millisecond that elapsed() would drop.
    const double typed = double(clock.nsecsElapsed()) / 1e6;
    clock.restart();
    QTest::keyClick(field, Qt::Key_Backspace);
    QCoreApplication::processEvents();
    const double erased = double(clock.nsecsElapsed()) / 1e6;
    clock.restart();
    QTest::keyClick(field, Qt::Key_Left);
    QCoreApplication::processEvents();
    const double moved = double(clock.nsecsElapsed()) / 1e6;
    std::printf("  %9lld characters: a digit %8.1f ms, BackSpace %8.1f ms, Left %8.1f ms\n",
                static_cast<long long>(length), typed, erased, moved);
    field->setText(QString());
}

// The clipboard holds 2^20 = 1,048,576 characters, 2 MiB as UTF-16, and goes into two fields per
// cycle. Compare the figures of later cycles with that of the first: a steady rise means memory is
// kept from cycle to cycle.
void PasteAndClear(TForm2& form) {
    QGuiApplication::clipboard()->setText(QString(1 << 20, QChar(u'7')));
    std::printf("  before the first paste: %7.1f MiB\n", ResidentMiB());
    for (int cycle = 1; cycle <= 20; ++cycle) {
        for (TEdit* field : {form.Edit1, form.Edit3}) {
            field->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        }
        QCoreApplication::processEvents();
        form.Button4->click();
        QTest::qWait(100); // the program idle again, as between a user's clicks
        // Prints after cycles 1, 5, 10, 15 and 20.
        if (cycle == 1 || cycle % 5 == 0) {
            std::printf("  after %2d cycles:        %7.1f MiB\n", cycle, ResidentMiB());
        }
    }
}

} // namespace

int main(int argc, char* argv[]) {
    // The final 0 leaves a platform already set in the environment alone. Qt reads the variable
    // when the application object is made, so this has to come first.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // An argument that is not a number reads as 0; 10^0 = 1 then admits none of the lengths below,
    // and just the memory part measures anything.
    const int maxExponent = argc > 1 ? std::atoi(argv[1]) : 7;
    calc::SetArithmeticEnvironment();
    RegionalSettings regional = RegionalSettingsOfLocale(QLocale::system());
    Application application(regional);
    CreateWindows(application);
    TForm2* form = Form2;
    form->show();
    if (!QTest::qWaitForWindowExposed(form)) {
        return 1;
    }

    std::printf("Error box for a field of blanks, from entering the slope field\n");
    for (const qsizetype length :
         {qsizetype(10'000), qsizetype(1'000'000), qsizetype(10'000'000)}) {
        // With an argument of 6, the text of 10,000,000 characters is left out.
        if (length <= qsizetype(std::pow(10, maxExponent))) {
            BoxFromHugeField(*form, length);
        }
    }
    struct Field {
        const char* what;
        TEdit* field;
        QString pattern;
    };
    // Both patterns are ten characters long, so the lengths below, multiples of ten, are met
    // exactly.
    const Field fields[] = {
        {"the right-to-left Edit1 holding Persian words and numbers", form->Edit1,
         QStringLiteral(u"خاک 50.25 ")},
        {"the left-to-right Edit3 holding digits", form->Edit3, QStringLiteral("1234567890")}};
    for (const Field& field : fields) {
        std::printf("Keys at the end of %s\n", field.what);
        for (const qsizetype length :
             {qsizetype(10'000), qsizetype(100'000), qsizetype(1'000'000), qsizetype(10'000'000)}) {
            if (length <= qsizetype(std::pow(10, maxExponent))) {
                KeysInHugeField(field.field, field.pattern, length);
            }
        }
    }
    std::printf("Resident memory, pasting 1 Mi characters into two fields, then Clear\n");
    PasteAndClear(*form);
    return 0;
}
