#include "ui/form1.h"

#include "ui/form2.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QDesktopServices>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QUrl>

TForm1* Form1 = nullptr;

namespace {

// The only two pages this window ever opens. Label8 shows its address as it is; Label1 shows the
// developer's host name instead of the address.
const QString commissionerAddress = QStringLiteral("http://soil-lab.example.org/");
const QString developerAddress = QStringLiteral("http://www.example.com");
const QString developerCaption = QStringLiteral("www.example.com    ");

const QColor hoveredColour(255, 0, 0);
const QColor visitedColour(128, 0, 0);

QFont windowFont(const QWidget* owner) {
    // The calculator's face, so that the two windows read alike; the calculator is the one that
    // decides which installed face stands in for the design's Tahoma.
    QFont font = QApplication::font();
    if (owner != nullptr) {
        font.setFamily(owner->font().family());
    }
    font.setPixelSize(11);
    return font;
}

QFrame* raisedPanel(QWidget* parent, int left, int top, int width, int height) {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(left, top, width, height);
    return panel;
}

void prepareLabel(QLabel* label, Qt::LayoutDirection direction) {
    label->setTextFormat(Qt::PlainText);
    label->setLayoutDirection(direction);
    // Absolute, so that a right-to-left label draws against its right edge and a left-to-right one
    // against its left edge, whatever the label's own direction would make of "leading".
    label->setAlignment((direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) |
                        Qt::AlignAbsolute | Qt::AlignTop);
}

// A label as wide as its text and as high as its font, fitted again whenever its font changes (a
// link turns bold under the pointer). A left-to-right label keeps its left edge in place, a
// right-to-left label its right edge, so that the text stays where the reader's eye starts.
class FittedLabel final : public QLabel {
public:
    // edge: the left edge for a left-to-right label, the right edge (left + width) otherwise.
    FittedLabel(const QString& text, Qt::LayoutDirection direction, int edge, int top,
                QWidget* parent)
        : QLabel(text, parent), edge_(edge), top_(top) {
        prepareLabel(this, direction);
        fit();
    }

protected:
    void changeEvent(QEvent* event) override {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange) {
            fit();
        }
    }

private:
    void fit() {
        const QFontMetrics metrics = fontMetrics();
        // horizontalAdvance rather than sizeHint(): Label1's caption ends in blanks, and they are
        // part of its width.
        const int width = metrics.horizontalAdvance(text());
        const int left = layoutDirection() == Qt::RightToLeft ? edge_ - width : edge_;
        setGeometry(left, top_, width, metrics.height());
    }

    int edge_;
    int top_;
};

void setTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Each link changes only its own font and colour; the window's stay as they are.
void showHovered(QLabel* link) {
    QFont font = link->font();
    font.setBold(true);
    font.setUnderline(true);
    link->setFont(font);
    setTextColour(link, hoveredColour);
}

void showVisited(QLabel* link) {
    QFont font = link->font();
    font.setBold(true);
    font.setUnderline(false);
    link->setFont(font);
    setTextColour(link, visitedColour);
}

void openAddress(const QString& address) {
    // Whether a browser came up is not this window's business: a failure shows nothing.
    QDesktopServices::openUrl(QUrl(address));
}

} // namespace

TForm1::TForm1(QWidget* owner)
    // A dialog rather than a plain window: only dialogs are marked as transient for their owner
    // (WM_TRANSIENT_FOR on X11), and window managers keep such windows off the taskbar. It is still
    // a window of its own, so it stays up while the calculator is hidden.
    : QWidget(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
    Form1 = this;
    setWindowTitle(QStringLiteral(u"مشخصات سازنده"));
    setFont(windowFont(owner));
    setBackgroundRole(QPalette::Button);
    move(398, 236);
    resize(518, 293);

    constexpr auto rtl = Qt::RightToLeft;
    constexpr auto ltr = Qt::LeftToRight;

    Panel4 = raisedPanel(this, 8, 8, 501, 249);
    Label3 = new FittedLabel(QStringLiteral(u"آزمایشگاه مکانیک خاک کیست؟"), rtl, 490, 29, Panel4);
    Label4 = new FittedLabel(
        QStringLiteral(u"آزمایشگاه مکانیک خاک سال هاست آزمایش های خاک را برای آموزش و طرح های "
                       u"عمرانی انجام می دهد."),
        rtl, 490, 51, Panel4);
    // The one label of fixed size: its line is drawn against the right edge and cut off at the
    // left if it is ever longer than the box.
    Label5 = new QLabel(QStringLiteral(u"حد روانی، دانه بندی و تراکم از آزمون های روزانه آن است و "
                                       u"حد روانی تا امروز با رسم دستی نمودار"),
                        Panel4);
    prepareLabel(Label5, rtl);
    Label5->setGeometry(7, 73, 483, 13);
    Label6 = new FittedLabel(QStringLiteral(u"روانی به دست می آمد."), rtl, 490, 96, Panel4);
    Label7 = new FittedLabel(QStringLiteral(u"این نرم افزار از نتیجه دو آزمایش، شیب و عرض از مبدا "
                                            u"خط روانی و حد روانی خاک را محاسبه می کند."),
                             rtl, 490, 118, Panel4);
    Label8 = new FittedLabel(commissionerAddress, ltr, 11, 146, Panel4);

    Panel1 = raisedPanel(Panel4, 7, 216, 487, 23);
    Label1 = new FittedLabel(developerCaption, ltr, 4, 5, Panel1);
    Label2 = new FittedLabel(
        QStringLiteral(u"طراحی: گروه نرم افزار مهندسی، به سفارش آزمایشگاه مکانیک خاک"), rtl, 481, 5,
        Panel1);

    for (QLabel* link : {Label8, Label1}) {
        // Without tracking a label hears of the pointer only while a button is held.
        link->setMouseTracking(true);
        link->installEventFilter(this);
    }

    Button1 = new QPushButton(QStringLiteral(u"برگشت به محاسبه"), this);
    Button1->setGeometry(402, 263, 108, 25);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
}

TForm1::~TForm1() {
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Label8 && watched != Label1) {
        return QWidget::eventFilter(watched, event);
    }
    const bool commissioner = watched == Label8;
    switch (event->type()) {
    case QEvent::MouseMove:
        commissioner ? Label8MouseMove() : Label1MouseMove();
        break;
    case QEvent::Leave:
        commissioner ? Label8MouseLeave() : Label1MouseLeave();
        break;
    case QEvent::MouseButtonRelease: {
        // A click is a left press and release on the link; letting go elsewhere takes it back.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* link = static_cast<QLabel*>(watched);
        if (mouse->button() == Qt::LeftButton &&
            link->rect().contains(mouse->position().toPoint())) {
            commissioner ? Label8Click() : Label1Click();
        }
        break;
    }
    default:
        break;
    }
    return false;
}

void TForm1::Label8MouseMove() {
    showHovered(Label8);
}

void TForm1::Label8MouseLeave() {
    showVisited(Label8);
}

void TForm1::Label8Click() {
    openAddress(commissionerAddress);
}

void TForm1::Label1MouseMove() {
    showHovered(Label1);
}

void TForm1::Label1MouseLeave() {
    showVisited(Label1);
}

void TForm1::Label1Click() {
    openAddress(developerAddress);
}

void TForm1::Button1Click() {
    hide();
    // Shown again, the calculator gives the focus back to the control that last had it; its result
    // fields recompute only when entered anew, not on such a return.
    Form2->show();
}

void TForm1::closeEvent(QCloseEvent* event) {
    Button1Click();
    QWidget::closeEvent(event);
}
