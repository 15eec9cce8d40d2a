#include "ui/form2.h"

#include "calc/flow_curve.h"
#include "shell/freed_memory.h"
#include "shell/regional_settings.h"
#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/form1.h"
#include "ui/interface_font.h"
#include "ui/number_input.h"

#include <QDate>
#include <QFrame>
#include <QTime>
#include <QTimer>
#include <string_view>

TForm2* Form2 = nullptr;

namespace {

// A font that sets only the size: the face and its stretch follow the window's font, the first
// guess while the window is built and the fitted face once it has one.
QFont OfSize(int pixelSize) {
    QFont font;
    font.setPixelSize(pixelSize);
    return font;
}

// A label reading left to right, which keeps its left edge. `pixelSize` 0 keeps the window's
// size.
FittedLabel* Label(QWidget* parent, int left, int top, const QString& text, int pixelSize = 0) {
    auto* label = new FittedLabel(text, Qt::LeftToRight, left, top, parent);
    if (pixelSize != 0) {
        label->setFont(OfSize(pixelSize));
    }
    return label;
}

// ω, drawn from the Unicode character in the interface face (the design used the Symbol font's
// glyph at 77 hex).
FittedLabel* Omega(QWidget* parent, int left, int top) {
    return Label(parent, left, top, QStringLiteral(u"\u03C9"), 21);
}

TEdit* Edit(QWidget* parent, int x, int y, int w, const QString& text,
            Qt::LayoutDirection direction = Qt::LeftToRight) {
    auto* edit = new TEdit(text, direction, parent);
    edit->setGeometry(x, y, w, 21);
    return edit;
}

TButton* Button(QWidget* parent, int x, const QString& caption) {
    auto* button = new TButton(caption, parent);
    button->setGeometry(x, 8, 107, 25);
    return button;
}

// What a screen reader says of a control: its name when it takes the focus, and the description
// when the user asks for more.
void Speak(QWidget* control, const QString& name, const QString& description) {
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

// A view of a field's text for the calculations; the QString must outlive the call, which it does
// as a temporary of the calling expression.
std::u16string_view View(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())};
}

} // namespace

TForm2::TForm2(const RegionalSettings& regional, QWidget* parent)
    : QWidget(parent), regional_(regional) {
    Form2 = this;
    InstallAccessibility();
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral(u"نرم افزار محاسبه حد روانی خاک"));
    setFont(FirstGuessFont());
    setBackgroundRole(QPalette::Button);
    move(390, 110);
    resize(529, 394);

    CreateControls();
    NameForScreenReaders();
    ChainTabOrder();
    ConnectHandlers();

    // The first activation puts the focus into Edit1 with its instruction selected, so that
    // typing replaces it; the activation itself is not an entry and selects nothing.
    Edit1->setFocus(Qt::OtherFocusReason);
    Edit1->selectAll();

    FormCreate();
    // Once the controls show their texts, the stamp's included, the window takes the face fitted
    // to them; the labels fit themselves to it.
    setFont(FittedFont(font(), ShownLines(this)));
}

void TForm2::CreateControls() {
    Panel1 = Named("Panel1", Panel(this, 14, 13, 244, 127));
    Label1 = Named("Label1", Label(Panel1, 72, 6, QStringLiteral(u"آزمایش شماره 1")));
    Label4 = Named("Label4", Omega(Panel1, 199, 31));
    Label5 = Named("Label5", Label(Panel1, 203, 77, QStringLiteral("N"), 15));
    Label9 = Named("Label9", Label(Panel1, 214, 45, QStringLiteral("1")));
    Label13 = Named("Label13", Label(Panel1, 214, 87, QStringLiteral("1")));
    Edit1 = Named("Edit1",
                  Edit(Panel1, 15, 38, 169, QStringLiteral(u"درصد رطوبت آزمایش اول را وارد کنید"),
                       Qt::RightToLeft));
    Edit2 = Named("Edit2",
                  Edit(Panel1, 15, 78, 169, QStringLiteral(u"تعداد ضربه آزمایش اول را وارد کنید"),
                       Qt::RightToLeft));

    Panel2 = Named("Panel2", Panel(this, 274, 13, 241, 127));
    Label2 = Named("Label2", Label(Panel2, 80, 8, QStringLiteral(u"آزمایش شماره 2")));
    Label6 = Named("Label6", Omega(Panel2, 200, 31));
    Label7 = Named("Label7", Label(Panel2, 205, 77, QStringLiteral("N"), 15));
    Label8 = Named("Label8", Label(Panel2, 218, 45, QStringLiteral("2")));
    Label14 = Named("Label14", Label(Panel2, 218, 87, QStringLiteral("2")));
    Edit3 = Named("Edit3",
                  Edit(Panel2, 16, 38, 169, QStringLiteral(u"درصد رطوبت آزمایش دوم را وارد کنید")));
    Edit4 = Named("Edit4",
                  Edit(Panel2, 16, 78, 169, QStringLiteral(u"تعداد ضربه آزمایش دوم را وارد کنید")));

    Panel3 = Named("Panel3", Panel(this, 14, 152, 501, 145));
    // Right to left: it keeps its right edge, 444.
    Label3 = Named("Label3", new FittedLabel(QStringLiteral(u"ضریب زاویه (شیب خط)  =  "),
                                             Qt::RightToLeft, 444, 25, Panel3));
    Label10 = Named("Label10", Label(Panel3, 299, 58, QStringLiteral("c"), 19));
    Label11 = Named("Label11", Label(Panel3, 300, 18, QStringLiteral("I"), 16));
    Label12 = Named("Label12", Label(Panel3, 309, 26, QStringLiteral("f")));
    Label15 = Named("Label15", Omega(Panel3, 296, 97));
    Label16 = Named("Label16", Label(Panel3, 315, 111, QStringLiteral("L")));
    Label17 = Named("Label17", Label(Panel3, 380, 106, QStringLiteral(u"حد روانی خاک")));
    Label18 = Named("Label18", Label(Panel3, 388, 65, QStringLiteral(u"عرض از مبدا")));
    Edit5 = Named("Edit5", Edit(Panel3, 19, 18, 225, QString()));
    Edit6 = Named("Edit6", Edit(Panel3, 19, 63, 225, QString()));
    Edit7 = Named("Edit7", Edit(Panel3, 19, 103, 225, QString()));

    Panel4 = Named("Panel4", Panel(this, 14, 314, 501, 41));
    Button1 = Named("Button1", Button(Panel4, 6, QStringLiteral(u"خروج از برنامه")));
    Button4 = Named("Button4", Button(Panel4, 387, QStringLiteral(u"پاک کردن داده ها")));
    Button2 = Named("Button2", Button(Panel4, 199, QStringLiteral(u"درباره ما")));

    // The design leaves the stamp's panel unnamed; the tests know it by what it holds.
    QFrame* stamp = Named("stamp", Panel(this, 373, 297, 142, 17));
    Labeltime = Named("Labeltime", Label(stamp, 7, 1, QStringLiteral("Labeltime")));
    Labelhistory = Named("Labelhistory", Label(stamp, 80, 1, QStringLiteral("Labelhistory")));
}

// A field is named by the symbol drawn beside it and what that symbol stands for, so that the
// listener and a colleague reading the window use the same words. The labels around the fields
// are not tied to them: several labels make up one symbol.
void TForm2::NameForScreenReaders() {
    setAccessibleName(windowTitle());
    Speak(Edit1, QStringLiteral(u"ω1، درصد رطوبت آزمایش اول"),
          QStringLiteral(u"رطوبت خاک در آزمایش اول، به درصد"));
    Speak(Edit2, QStringLiteral(u"N1، تعداد ضربه آزمایش اول"),
          QStringLiteral(u"تعداد ضربه هایی که در آزمایش اول شیار خاک را بست"));
    Speak(Edit3, QStringLiteral(u"ω2، درصد رطوبت آزمایش دوم"),
          QStringLiteral(u"رطوبت خاک در آزمایش دوم، به درصد"));
    Speak(Edit4, QStringLiteral(u"N2، تعداد ضربه آزمایش دوم"),
          QStringLiteral(u"تعداد ضربه هایی که در آزمایش دوم شیار خاک را بست"));
    Speak(Edit5, QStringLiteral(u"If، ضریب زاویه (شیب خط)"),
          QStringLiteral(u"شیب خط روانی؛ با ورود به این خانه از رطوبت و تعداد ضربه دو آزمایش "
                         u"محاسبه می شود"));
    Speak(Edit6, QStringLiteral(u"c، عرض از مبدا"),
          QStringLiteral(u"عرض از مبدا خط روانی؛ با ورود به این خانه از آزمایش دوم و ضریب زاویه "
                         u"محاسبه می شود"));
    Speak(Edit7, QStringLiteral(u"ωL، حد روانی خاک"),
          QStringLiteral(u"رطوبت خاک در 25 ضربه؛ با ورود به این خانه از ضریب زاویه و عرض از مبدا "
                         u"محاسبه می شود"));
    // The buttons are named by their captions; the descriptions say what pressing them does.
    Button1->setAccessibleDescription(QStringLiteral(u"برنامه را می بندد"));
    Button4->setAccessibleDescription(
        QStringLiteral(u"هر هفت خانه را، ورودی ها و نتیجه ها را، خالی می کند"));
    Button2->setAccessibleDescription(
        QStringLiteral(u"مشخصات سازنده را در پنجره ای دیگر نشان می دهد"));
}

// Each result field reads the ones before it, so the order leads through the inputs and then the
// results in the order they depend on each other.
void TForm2::ChainTabOrder() {
    QWidget* const chain[] = {Edit1, Edit2, Edit3,   Edit4,   Edit5,
                              Edit6, Edit7, Button1, Button4, Button2};
    for (std::size_t i = 1; i < std::size(chain); ++i) {
        setTabOrder(chain[i - 1], chain[i]);
    }
}

void TForm2::ConnectHandlers() {
    for (TEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7}) {
        TakeNumbersAsTyped(edit, regional_);
    }
    Edit5->OnEnter = [this] { Edit5Enter(); };
    Edit6->OnEnter = [this] { Edit6Enter(); };
    Edit7->OnEnter = [this] { Edit7Enter(); };
    Button1->OnClick = [this] { Button1Click(); };
    Button4->OnClick = [this] { Button4Click(); };
    Button2->OnClick = [this] { Button2Click(); };
}

TForm2::~TForm2() {
    if (Form2 == this) {
        Form2 = nullptr;
    }
}

void TForm2::FormCreate() {
    Labeltime->setText(regional_.longTime(QTime::currentTime()));
    Labelhistory->setText(regional_.shortDate(QDate::currentDate()));
}

void TForm2::Edit5Enter() {
    Edit5->setText(QString::fromStdU16String(
        calc::FlowIndex(View(Edit3->text()), View(Edit1->text()), View(Edit4->text()),
                        View(Edit2->text()), regional_.number)));
}

void TForm2::Edit6Enter() {
    Edit6->setText(QString::fromStdU16String(calc::Intercept(
        View(Edit3->text()), View(Edit5->text()), View(Edit4->text()), regional_.number)));
}

void TForm2::Edit7Enter() {
    Edit7->setText(QString::fromStdU16String(
        calc::LiquidLimit(View(Edit5->text()), View(Edit6->text()), regional_.number)));
}

void TForm2::Button1Click() {
    close();
}

void TForm2::Button2Click() {
    // The About window comes up while the calculator is still up: a Wayland compositor is told
    // a window's parent only when the window is shown, and only a parent that is up can be named.
    Form1->show();
    hide();
}

void TForm2::Button4Click() {
    // setText, not clear(): clear() is an edit that can be undone, so every character it removes
    // would stay in the field's undo history, beside every one pasted before. A session of pastes
    // and clears would grow without end; setText starts the field's history afresh.
    for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7}) {
        edit->setText(QString());
    }
    // Once the fields have been drawn again and have let go of the old texts' layouts.
    QTimer::singleShot(0, this, GiveBackFreedMemory);
}
