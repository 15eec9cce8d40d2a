#include "ui/form1.h"

#include "ui/accessibility.h"
#include "ui/form2.h"
#include "ui/interface_font.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QDesktopServices>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QShowEvent>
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

// The calculator's face, so that the two windows read alike: the same family at the same width,
// unless this window's own texts need it narrower (see the end of the constructor).
QFont windowFont(const QWidget* owner) {
    return owner != nullptr ? owner->font() : FirstGuessFont();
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

// How a screen reader meets a link: in the role of a link, with a press action that opens it.
class LinkAccessible final : public QAccessibleWidget {
public:
    explicit LinkAccessible(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }

    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            static_cast<LinkLabel*>(widget())->press();
        } else {
            QAccessibleWidget::doAction(actionName);
        }
    }
};

QAccessibleInterface* linkAccessibleFactory(const QString& /*className*/, QObject* object) {
    if (auto* link = qobject_cast<LinkLabel*>(object)) {
        return new LinkAccessible(link);
    }
    return nullptr;
}

// Enter, Return and Space open a focused link, with no modifier but the keypad's.
bool opensLink(const QKeyEvent* key) {
    const bool opening =
        key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
    return opening && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The colour goes to whatever role the label paints its text with. On the window's button-face
// background that is ButtonText, not WindowText: a colour given to WindowText is never drawn.
void setTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(label->foregroundRole(), colour);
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

FittedLabel::FittedLabel(const QString& text, Qt::LayoutDirection direction, int edge, int top,
                         QWidget* parent)
    : QLabel(text, parent), edge_(edge), top_(top) {
    prepareLabel(this, direction);
    fit();
}

void FittedLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fit();
    }
}

void FittedLabel::fit() {
    const QFontMetrics metrics = fontMetrics();
    // horizontalAdvance rather than sizeHint(): Label1's caption ends in blanks, and they are part
    // of its width.
    const int width = metrics.horizontalAdvance(text());
    const int left = layoutDirection() == Qt::RightToLeft ? edge_ - width : edge_;
    setGeometry(left, top_, width, metrics.height());
}

LinkLabel::LinkLabel(const QString& text, int left, int top, QWidget* parent)
    : FittedLabel(text, Qt::LeftToRight, left, top, parent) {
    // Tab reaches it, but a click leaves the focus where it was: the click opens the page, and
    // the link has nothing more to offer the pointer.
    setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::press() {
    emit pressed();
}

TForm1::TForm1(QWidget* owner)
    // A plain window, not a dialog: the calculator is hidden while this window is up, so this one
    // must take the program's place on the taskbar. A dialog is marked as transient for its owner
    // (WM_TRANSIENT_FOR on X11) and kept off the taskbar; minimised, it would leave the program
    // with no window a user could reach. Each window is listed while it is the one shown.
    : QWidget(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
    Form1 = this;
    InstallAccessibility();
    setWindowTitle(QStringLiteral(u"مشخصات سازنده"));
    setAccessibleName(windowTitle());
    setFont(windowFont(owner));
    setBackgroundRole(QPalette::Button);
    move(398, 236);
    resize(518, 293);

    constexpr auto rtl = Qt::RightToLeft;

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
    // Before the links exist, so that a screen reader is never handed a plain label for one. A
    // factory is installed once; doing it again for a later window changes nothing.
    QAccessible::installFactory(linkAccessibleFactory);
    auto* commissioner = new LinkLabel(commissionerAddress, 11, 146, Panel4);
    Label8 = commissioner;

    Panel1 = raisedPanel(Panel4, 7, 216, 487, 23);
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
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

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
        if (!opensLink(key)) {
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
    showHovered(Label8);
}

void TForm1::Label8MouseLeave() {
    // A focused link keeps the hovered look as its focus mark until the focus leaves it.
    if (!Label8->hasFocus()) {
        showVisited(Label8);
    }
}

void TForm1::Label8Click() {
    openAddress(commissionerAddress);
}

// The focus shows on a link as the pointer does: the keyboard user sees which link Enter opens.
void TForm1::Label8Enter() {
    showHovered(Label8);
}

void TForm1::Label8Exit() {
    // With the pointer still on it the link stays hovered, as it would without the focus.
    if (!Label8->underMouse()) {
        showVisited(Label8);
    }
}

void TForm1::Label1MouseMove() {
    showHovered(Label1);
}

void TForm1::Label1MouseLeave() {
    if (!Label1->hasFocus()) {
        showVisited(Label1);
    }
}

void TForm1::Label1Click() {
    openAddress(developerAddress);
}

void TForm1::Label1Enter() {
    showHovered(Label1);
}

void TForm1::Label1Exit() {
    if (!Label1->underMouse()) {
        showVisited(Label1);
    }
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

void TForm1::showEvent(QShowEvent* event) {
    // Not when the window system shows it again (after being minimized): the user left the focus
    // where it is, and finds it there.
    if (!event->spontaneous()) {
        Button1->setFocus(Qt::OtherFocusReason);
    }
    QWidget::showEvent(event);
}
