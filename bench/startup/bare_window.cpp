// The peer of the calculator's start-up: a plain Qt Widgets window with the same controls (five
// panels, twenty labels, seven text fields, three buttons) and the same captions, built with no
// shell, no font choice, no calculation library and no second window.

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

// Places everything at fixed pixel positions, without layouts. Widgets made with new belong to
// their parent and go with the window, which is declared after the application and so destroyed
// before it, as Qt requires.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral(u"نرم افزار محاسبه حد روانی خاک"));
    window.setGeometry(390, 110, 529, 394);

    // Returns the frame, because the controls placed on it take it as parent and count their
    // positions from its corner.
    const auto panel = [&window](int x, int y, int w, int h) {
        auto* frame = new QFrame(&window);
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->setGeometry(x, y, w, h);
        return frame;
    };
    // Without a layout nothing sizes the label, so it is fitted to its caption here.
    const auto label = [](QWidget* parent, int x, int y, const QString& text) {
        auto* l = new QLabel(text, parent);
        l->move(x, y);
        l->adjustSize();
    };
    const auto edit = [](QWidget* parent, int x, int y, int w, const QString& text) {
        (new QLineEdit(text, parent))->setGeometry(x, y, w, 21);
    };
    // The buttons share one row, so just x varies.
    const auto button = [](QWidget* parent, int x, const QString& text) {
        (new QPushButton(text, parent))->setGeometry(x, 8, 107, 25);
    };

    QFrame* trial1 = panel(14, 13, 244, 127);
    label(trial1, 72, 6, QStringLiteral(u"آزمایش شماره 1"));
    // A symbol and its index are separate labels: the "1" sits 15 pixels right of the omega and 14
    // below it, as a subscript.
    label(trial1, 199, 31, QStringLiteral(u"\u03C9"));
    label(trial1, 203, 77, QStringLiteral("N"));
    label(trial1, 214, 45, QStringLiteral("1"));
    label(trial1, 214, 87, QStringLiteral("1"));
    edit(trial1, 15, 38, 169, QStringLiteral(u"درصد رطوبت آزمایش اول را وارد کنید"));
    edit(trial1, 15, 78, 169, QStringLiteral(u"تعداد ضربه آزمایش اول را وارد کنید"));

    // Starts 16 pixels after the first panel (14 + 244 = 258) and ends at 274 + 241 = 515, in line
    // with the results panel.
    QFrame* trial2 = panel(274, 13, 241, 127);
    label(trial2, 80, 8, QStringLiteral(u"آزمایش شماره 2"));
    label(trial2, 200, 31, QStringLiteral(u"\u03C9"));
    label(trial2, 205, 77, QStringLiteral("N"));
    label(trial2, 218, 45, QStringLiteral("2"));
    label(trial2, 218, 87, QStringLiteral("2"));
    edit(trial2, 16, 38, 169, QStringLiteral(u"درصد رطوبت آزمایش دوم را وارد کنید"));
    edit(trial2, 16, 78, 169, QStringLiteral(u"تعداد ضربه آزمایش دوم را وارد کنید"));

    // 14 + 501 = 515 leaves a margin of 14 in the window's width of 529, the same as on the left.
    QFrame* results = panel(14, 152, 501, 145);
    label(results, 319, 25, QStringLiteral(u"ضریب زاویه (شیب خط)  =  "));
    label(results, 299, 58, QStringLiteral("c"));
    label(results, 300, 18, QStringLiteral("I"));
    label(results, 309, 26, QStringLiteral("f"));
    label(results, 296, 97, QStringLiteral(u"\u03C9"));
    label(results, 315, 111, QStringLiteral("L"));
    label(results, 380, 106, QStringLiteral(u"حد روانی خاک"));
    label(results, 388, 65, QStringLiteral(u"عرض از مبدا"));
    edit(results, 19, 18, 225, {});
    edit(results, 19, 63, 225, {});
    edit(results, 19, 103, 225, {});

    // Begins at 314, where the stamp panel below ends (297 + 17).
    QFrame* buttons = panel(14, 314, 501, 41);
    button(buttons, 6, QStringLiteral(u"خروج از برنامه"));
    button(buttons, 387, QStringLiteral(u"پاک کردن داده ها"));
    button(buttons, 199, QStringLiteral(u"درباره ما"));

    QFrame* stamp = panel(373, 297, 142, 17);
    // Time and date are fixed texts, so no timer runs in this window.
    label(stamp, 7, 1, QStringLiteral("12:00:00"));
    label(stamp, 80, 1, QStringLiteral("2026/01/01"));

    // Comes after the children are made, so that they appear with the window; one added later
    // would need its own show().
    window.show();
    return application.exec();
}
