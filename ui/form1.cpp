#include "ui/form1.h"

#include "shell/platform.h"
#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/interface_font.h"

#include <QCloseEvent>
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QShowEvent>

TForm1* Form1 = nullptr;

namespace {

// The only two pages this window ever opens. Label8 shows its address as it is; Label1 shows the
// developer's host name instead of the address.
const QString commissionerAddress = QStringLiteral("http://soil-lab.example.org/");
const QString developerAddress = QStringLiteral("http://www.example.com");
const QString developerCaption = QStringLiteral("www.example.com    ");

const QColor hoveredColour(255, 0, 0);
const QColor visitedColour(128, 0, 0);

// The calculator's face, so that the two windows read alike: the same family at the same width,
// unless this window's own texts need it narrower (see the end of the constructor).
QFont WindowFont(const QWidget* owner) {
    return owner != nullptr ? owner->font() : FirstGuessFont();
}

// Enter, Return and Space open a focused link, with no modifier but the keypad's.
bool OpensLink(const QKeyEvent* key) {
    const bool opening =
        key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
    return opening && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The colour goes to whatever role the label paints its text with. On the window's button-face
// background that is ButtonText, not WindowText: a colour given to WindowText is never drawn.
void SetTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(label->foregroundRole(), colour);
    label->setPalette(palette);
}

// Each link changes only its own font and colour; the window's stay as they are.
void ShowHovered(QLabel* link) {
    QFont font = link->font();
    font.setBold(true);
    font.setUnderline(true);
    link->setFont(font);
    SetTextColour(link, hoveredColour);
}

void ShowVisited(QLabel* link) {
    QFont font = link->font();
    font.setBold(true);
    font.setUnderline(false);
    link->setFont(font);
    SetTextColour(link, visitedColour);
}

} // namespace

TForm1::TForm1(QWidget* owner)
    // A plain window, not a dialog: the calculator is hidden while this window is up, so this one
    // must take the program's place on the taskbar. A dialog is marked as transient for its owner
    // (WM_TRANSIENT_FOR on X11) and kept off the taskbar; minimised, it would leave the program
    // with no window a user could reach. Each window is listed while it is the one shown.
    : QWidget(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
    Form1 = this;
    ListOnTaskbar(this);
    InstallAccessibility();
    setWindowTitle(QStringLiteral(u"مشخصات سازنده"));
    setAccessibleName(windowTitle());
    setFont(WindowFont(owner));
    setBackgroundRole(QPalette::Button);
    move(398, 236);
    resize(518, 293);

    constexpr auto rtl = Qt::RightToLeft;

    Panel4 = Panel(this, 8, 8, 501, 249);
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
    SetReadingOrder(Label5, rtl);
    Label5->setGeometry(7, 73, 483, 13);
    Label6 = new FittedLabel(QStringLiteral(u"روانی به دست می آمد."), rtl, 490, 96, Panel4);
    Label7 = new FittedLabel(QStringLiteral(u"این نرم افزار از نتیجه دو آزمایش، شیب و عرض از مبدا "
                                            u"خط روانی و حد روانی خاک را محاسبه می کند."),
                             rtl, 490, 118, Panel4);
    auto* commissioner = new LinkLabel(commissionerAddress, 11, 146, Panel4);
    Label8 = commissioner;

    Panel1 = Panel(Panel4, 7, 216, 487, 23);
    auto* developer = new LinkLabel(developerCaption, 4, 5, Panel1);
    Label1 = developer;
    Label2 = new FittedLabel(
        QStringLiteral(u"طراحی: گروه نرم افزار مهندسی، به سفارش آزمایشگاه مکانیک خاک"), rtl, 481, 5,
        Panel1);

    for (QLabel* link : {Label8, Label1}) {
        // Without tracking a label hears of the pointer only while a button is held.
        link->setMouseTracking(true);
        link->installEventFilter(this);
    }
    // Named for the site each one opens; the caption alone, an address or a bare host name,
    // does not say whose site it is.
    Label8->setAccessibleName(QStringLiteral(u"وب سایت آزمایشگاه مکانیک خاک"));
    Label8->setAccessibleDescription(commissionerAddress);
    Label1->setAccessibleName(QStringLiteral(u"وب سایت گروه نرم افزار مهندسی"));
    Label1->setAccessibleDescription(developerAddress);
    connect(commissioner, &LinkLabel::pressed, this, &TForm1::Label8Click);
    connect(developer, &LinkLabel::pressed, this, &TForm1::Label1Click);

    Button1 = new TButton(QStringLiteral(u"برگشت به محاسبه"), this);
    Button1->setGeometry(402, 263, 108, 25);
    Button1->setAccessibleDescription(
        QStringLiteral(u"این پنجره را می بندد و به پنجره محاسبه برمی گردد"));
    Button1->OnClick = [this] { Button1Click(); };

    // From the way back Tab leads to the links in the order they are read, and on round to the
    // way back. The focus starts on the way back each time the window is shown (showEvent).
    setTabOrder(Button1, Label8);
    setTabOrder(Label8, Label1);

    // The labels fit themselves to a new face; the one of fixed size and the button stay as built.
    setFont(FittedFont(font(), ShownLines(this)));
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
    case QEvent::FocusIn:
        commissioner ? Label8Enter() : Label1Enter();
        break;
    case QEvent::FocusOut:
        commissioner ? Label8Exit() : Label1Exit();
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!OpensLink(key)) {
            break;
        }
        // A held key opens the page once, not once for every repeat.
        if (!key->isAutoRepeat()) {
            commissioner ? Label8Click() : Label1Click();
        }
        return true;
    }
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
    ShowHovered(Label8);
}

void TForm1::Label8MouseLeave() {
    // A focused link keeps the hovered look as its focus mark until the focus leaves it.
    if (!Label8->hasFocus()) {
        ShowVisited(Label8);
    }
}

void TForm1::Label8Click() {
    OpenWebAddress(commissionerAddress, this);
}

// The focus shows on a link as the pointer does: the keyboard user sees which link Enter opens.
void TForm1::Label8Enter() {
    ShowHovered(Label8);
}

void TForm1::Label8Exit() {
    // With the pointer still on it the link stays hovered, as it would without the focus.
    if (!Label8->underMouse()) {
        ShowVisited(Label8);
    }
}

void TForm1::Label1MouseMove() {
    ShowHovered(Label1);
}

void TForm1::Label1MouseLeave() {
    if (!Label1->hasFocus()) {
        ShowVisited(Label1);
    }
}

void TForm1::Label1Click() {
    OpenWebAddress(developerAddress, this);
}

void TForm1::Label1Enter() {
    ShowHovered(Label1);
}

void TForm1::Label1Exit() {
    if (!Label1->underMouse()) {
        ShowVisited(Label1);
    }
}

void TForm1::Button1Click() {
    hide();
    // Shown again, the calculator gives the focus back to the control that last had it; its result
    // fields recompute only when entered anew, not on such a return.
    Show(Form2);
}

void TForm1::closeEvent(QCloseEvent* event) {
    Button1Click();
    QWidget::closeEvent(event);
}

void TForm1::showEvent(QShowEvent* event) {
    // Not when the window system shows it again (after being minimized): the user left the focus
    // where it is, and finds it there.
    if (!event->spontaneous()) {
        Button1->setFocus(Qt::OtherFocusReason);
    }
    QWidget::showEvent(event);
}

void Show(TForm1* window) {
    window->show();
}
