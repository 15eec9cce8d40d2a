// The calculator window driven as a user drives it: keys and clicks through the platform window,
// inside the program's application object, so failures reach the real error box.

#include "data_row.h"
#include "ink.h"
#include "shell/application.h"
#include "shell/linux_locale.h"
#include "shell/regional_settings.h"
#include "shell_test_main.h"
#include "ui/controls.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "window_driver.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QDateTime>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

Application& App() {
    return *static_cast<Application*>(qApp);
}

// Columns of ink in a rendered field, as the share of its width left of the ink's centre; the
// frame, four pixels at each edge, left out.
double InkCentre(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    const QRect inside(4, 4, image.width() - 8, image.height() - 8);
    const QRect ink = InkBounds(image.copy(inside), 96).translated(inside.topLeft());
    return ink.isEmpty() ? -1 : (ink.left() + ink.right()) / 2.0 / image.width();
}

const QString omega = QStringLiteral(u"\u03C9");

} // namespace

class TestForm2 : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void window();
    void controls_data();
    void controls();
    void everyControlIsKnownByItsDesignName();
    void readingOrder_data();
    void readingOrder();
    void noFieldLimitsItsLength();

    void firstActivationSelectsEdit1();
    void selectionOnEntry_data();
    void selectionOnEntry();

    void workedExampleByTab();
    void clickStraightIntoEdit7();
    void editingAnInputChangesNoResult();
    void handTypedSlopeIsUsed();
    void failureShowsTheErrorBox_data();
    void failureShowsTheErrorBox();
    void returningFromAnotherWindowRunsNoHandler();

    void clearEmptiesAllFields();
    void stamp();
    void localeChangeAffectsOnlyLaterTexts();

    void mainWindowClosingEndsTheLoop_data();
    void mainWindowClosingEndsTheLoop();

private:
    QDateTime runStart_; // before any window of the run was created
};

void TestForm2::initTestCase() {
    runStart_ = QDateTime::currentDateTime();
    TestRegionalSettings() = RegionalSettingsOfLocale(QLocale(QStringLiteral("en_US")));
}

void TestForm2::cleanup() {
    WindowTest::cleanup();
    TestRegionalSettings() = RegionalSettingsOfLocale(QLocale(QStringLiteral("en_US")));
}

void TestForm2::window() {
    QCOMPARE(Form2->windowTitle(), QStringLiteral(u"نرم افزار محاسبه حد روانی خاک"));
    QCOMPARE(Form2->size(), QSize(529, 394));
    QCOMPARE(Form2->pos(), QPoint(390, 110));
    QCOMPARE(Form2->font().pixelSize(), 11);
    QCOMPARE(Form2->backgroundRole(), QPalette::Button);
    QCOMPARE(Form2->layoutDirection(), Qt::LeftToRight);
}

void TestForm2::controls_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    const auto row = [](const char* name, const char* parent, QRect bounds, const QString& text,
                        int pixelSize = 11) {
        Row(name, QString::fromLatin1(parent), bounds, text, pixelSize);
    };
    row("Form2.Panel1", "Form2", {14, 13, 244, 127}, {});
    row("Form2.Label1", "Form2.Panel1", {72, 6, 75, 13}, u"آزمایش شماره 1"_qs);
    row("Form2.Label4", "Form2.Panel1", {199, 31, 15, 27}, omega, 21);
    row("Form2.Label5", "Form2.Panel1", {203, 77, 10, 18}, "N", 15);
    row("Form2.Label9", "Form2.Panel1", {214, 45, 6, 13}, "1");
    row("Form2.Label13", "Form2.Panel1", {214, 87, 6, 13}, "1");
    row("Form2.Edit1", "Form2.Panel1", {15, 38, 169, 21}, u"درصد رطوبت آزمایش اول را وارد کنید"_qs);
    row("Form2.Edit2", "Form2.Panel1", {15, 78, 169, 21}, u"تعداد ضربه آزمایش اول را وارد کنید"_qs);
    row("Form2.Panel2", "Form2", {274, 13, 241, 127}, {});
    row("Form2.Label2", "Form2.Panel2", {80, 8, 75, 13}, u"آزمایش شماره 2"_qs);
    row("Form2.Label6", "Form2.Panel2", {200, 31, 15, 27}, omega, 21);
    row("Form2.Label7", "Form2.Panel2", {205, 77, 10, 18}, "N", 15);
    row("Form2.Label8", "Form2.Panel2", {218, 45, 6, 13}, "2");
    row("Form2.Label14", "Form2.Panel2", {218, 87, 6, 13}, "2");
    row("Form2.Edit3", "Form2.Panel2", {16, 38, 169, 21}, u"درصد رطوبت آزمایش دوم را وارد کنید"_qs);
    row("Form2.Edit4", "Form2.Panel2", {16, 78, 169, 21}, u"تعداد ضربه آزمایش دوم را وارد کنید"_qs);
    row("Form2.Panel3", "Form2", {14, 152, 501, 145}, {});
    row("Form2.Label3", "Form2.Panel3", {319, 25, 125, 13}, u"ضریب زاویه (شیب خط)  =  "_qs);
    row("Form2.Label10", "Form2.Panel3", {299, 58, 9, 23}, "c", 19);
    row("Form2.Label11", "Form2.Panel3", {300, 18, 6, 19}, "I", 16);
    row("Form2.Label12", "Form2.Panel3", {309, 26, 4, 13}, "f");
    row("Form2.Label15", "Form2.Panel3", {296, 97, 15, 27}, omega, 21);
    row("Form2.Label16", "Form2.Panel3", {315, 111, 5, 13}, "L");
    row("Form2.Label17", "Form2.Panel3", {380, 106, 65, 13}, u"حد روانی خاک"_qs);
    row("Form2.Label18", "Form2.Panel3", {388, 65, 57, 13}, u"عرض از مبدا"_qs);
    row("Form2.Edit5", "Form2.Panel3", {19, 18, 225, 21}, "");
    row("Form2.Edit6", "Form2.Panel3", {19, 63, 225, 21}, "");
    row("Form2.Edit7", "Form2.Panel3", {19, 103, 225, 21}, "");
    row("Form2.Panel4", "Form2", {14, 314, 501, 41}, {});
    row("Form2.Button1", "Form2.Panel4", {6, 8, 107, 25}, u"خروج از برنامه"_qs);
    row("Form2.Button4", "Form2.Panel4", {387, 8, 107, 25}, u"پاک کردن داده ها"_qs);
    row("Form2.Button2", "Form2.Panel4", {199, 8, 107, 25}, u"درباره ما"_qs);
    row("Form2.stamp", "Form2", {373, 297, 142, 17}, {});
}

void TestForm2::controls() {
    QFETCH(QString, parent);
    QFETCH(QRect, bounds);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QWidget* control = Control(QString::fromLatin1(QTest::currentDataTag()));
    QWidget* expectedParent = Control(parent);
    QVERIFY(control != nullptr && expectedParent != nullptr);
    QCOMPARE(control->parentWidget(), expectedParent);
    QCOMPARE(control->font().pixelSize(), pixelSize);

    if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), text);
        // Sized to its text and anchored at the edge its reading order starts from.
        QCOMPARE(label->size(), FittedSize(label));
        QCOMPARE(label->y(), bounds.y());
        if (label->layoutDirection() == Qt::RightToLeft) {
            QCOMPARE(label->x() + label->width(), bounds.x() + bounds.width());
        } else {
            QCOMPARE(label->x(), bounds.x());
        }
        QVERIFY(expectedParent->rect().contains(label->geometry()));
    } else {
        QCOMPARE(control->geometry(), bounds);
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            QCOMPARE(edit->text(), text);
            QVERIFY(!edit->isReadOnly());
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            QCOMPARE(button->text(), text);
            QVERIFY(!button->autoDefault());
            QVERIFY(!button->isDefault());
        } else {
            auto* panel = qobject_cast<QFrame*>(control);
            QVERIFY(panel != nullptr);
            QCOMPARE(panel->frameShape(), QFrame::Panel);
            QCOMPARE(panel->frameShadow(), QFrame::Raised);
            QCOMPARE(panel->focusPolicy(), Qt::NoFocus);
        }
    }
    // The face in use draws every character of the caption itself: no missing glyphs, and
    // Persian, Latin and ω in one consistent design.
    const QFontMetrics face(control->font());
    for (const char32_t c : text.toUcs4()) {
        QVERIFY2(face.inFontUcs4(c), qPrintable(QString::number(c, 16)));
    }
}

// The kit finds the controls by walking the windows, so a control added to a form is checked by
// every test that walks them (the fit of every caption among them) as soon as it is named; one
// that is not named stands out here.
void TestForm2::everyControlIsKnownByItsDesignName() {
    for (const auto& [name, control] : Controls()) {
        QVERIFY2(!name.contains(u'?'), qPrintable(name + QStringLiteral(" has no design name")));
    }
    auto* added = Named(
        "Label99", new FittedLabel(QStringLiteral("added"), Qt::LeftToRight, 1, 1, Form2->Panel1));
    QCOMPARE(Control(QStringLiteral("Form2.Label99")), added);
    QCOMPARE(NameOf(added), QStringLiteral("Form2.Label99"));
    auto* unnamed = new QLabel(Form1->Panel1);
    const QString shown = NameOf(unnamed);
    QVERIFY2(shown.startsWith(QStringLiteral("Form1.?QLabel@")), qPrintable(shown));
}

void TestForm2::readingOrder_data() {
    QTest::addColumn<Qt::LayoutDirection>("direction");
    Row("Form2.Edit1", Qt::RightToLeft);
    Row("Form2.Edit2", Qt::RightToLeft);
    Row("Form2.Edit3", Qt::LeftToRight);
    Row("Form2.Edit4", Qt::LeftToRight);
    Row("Form2.Edit5", Qt::LeftToRight);
    Row("Form2.Edit6", Qt::LeftToRight);
    Row("Form2.Edit7", Qt::LeftToRight);
    Row("Form2.Label3", Qt::RightToLeft);
}

void TestForm2::readingOrder() {
    QFETCH(Qt::LayoutDirection, direction);
    QWidget* control = Control(QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(control->layoutDirection(), direction);
    auto* edit = qobject_cast<QLineEdit*>(control);
    if (edit == nullptr) {
        return;
    }
    // Where the text is drawn, whatever it holds: a number stands against the right edge of a
    // right-to-left field and a Persian sentence against the left edge of a left-to-right one.
    for (const QString& text : {QStringLiteral("12"), QStringLiteral(u"خاک")}) {
        edit->setText(text);
        const double centre = InkCentre(edit);
        QVERIFY2(direction == Qt::RightToLeft ? centre > 0.8 : (centre > 0 && centre < 0.2),
                 qPrintable(text + QStringLiteral(" at ") + QString::number(centre)));
    }
    // Reading order, not only alignment: in a right-to-left field the minus sign of "-1" is read
    // first and so stands to the right of the digit.
    edit->setText(QStringLiteral("-1"));
    edit->setCursorPosition(1);
    const QPoint afterMinus = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    edit->setCursorPosition(0);
    const QPoint start = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QVERIFY(direction == Qt::RightToLeft ? afterMinus.x() < start.x() : afterMinus.x() > start.x());
}

void TestForm2::noFieldLimitsItsLength() {
    const QString text(40000, u'1');
    for (QLineEdit* edit : AllFields()) {
        edit->setText(text);
        QCOMPARE(edit->text().size(), text.size());
    }
}

void TestForm2::firstActivationSelectsEdit1() {
    QCOMPARE(FocusName(), QStringLiteral("Form2.Edit1"));
    QCOMPARE(Form2->Edit1->selectedText(), Form2->Edit1->text());
    // Typing replaces the instruction.
    Type(QStringLiteral("50"));
    QCOMPARE(Form2->Edit1->text(), QStringLiteral("50"));
}

void TestForm2::selectionOnEntry_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("allSelected");
    Row("Tab", "Form2.Edit2", "tab", "Form2.Edit3", true);
    Row("Shift+Tab", "Form2.Edit3", "backtab", "Form2.Edit2", true);
    Row("left click places the caret", "Form2.Edit1", "click", "Form2.Edit4", false);
    Row("focus moved by the program", "Form2.Edit1", "program", "Form2.Edit3", true);
}

void TestForm2::selectionOnEntry() {
    QFETCH(QString, from);
    QFETCH(QString, how);
    QFETCH(QString, to);
    auto* target = Control<QLineEdit>(to);
    Control(from)->setFocus(Qt::OtherFocusReason);
    target->deselect();
    if (how == "tab") {
        Key(Qt::Key_Tab);
    } else if (how == "backtab") {
        Key(Qt::Key_Tab, Qt::ShiftModifier);
    } else if (how == "click") {
        Click(target);
    } else {
        target->setFocus();
    }
    QCOMPARE(FocusName(), to);
    QTEST(target->selectedText() == target->text(), "allSelected");
}

// The worked example typed and tabbed through: each result is computed as its field is entered,
// none before, and is there for a screen reader in both the ways it reads a field.
void TestForm2::workedExampleByTab() {
    TypeWorkedExample();
    QCOMPARE(FocusName(), QStringLiteral("Form2.Edit5"));
    QCOMPARE(Form2->Edit5->text(), QStringLiteral("-10"));
    QCOMPARE(Form2->Edit6->text(), QString());
    Key(Qt::Key_Tab);
    QCOMPARE(Form2->Edit6->text(), QStringLiteral("60"));
    QCOMPARE(Form2->Edit7->text(), QString());
    Key(Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("Form2.Edit7"));
    QCOMPARE(Form2->Edit7->text(), QStringLiteral("46.0205999132796"));

    const std::pair<TEdit*, QString> results[] = {
        {Form2->Edit5, QStringLiteral("-10")},
        {Form2->Edit6, QStringLiteral("60")},
        {Form2->Edit7, QStringLiteral("46.0205999132796")},
    };
    for (const auto& [edit, value] : results) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(edit);
        QCOMPARE(node->text(QAccessible::Value), value);
        QAccessibleTextInterface* text = node->textInterface();
        QVERIFY(text != nullptr);
        QCOMPARE(text->characterCount(), value.size());
        QCOMPARE(text->text(0, text->characterCount()), value);
    }
}

void TestForm2::clickStraightIntoEdit7() {
    MessageBoxes boxes;
    Click(Form2->Edit7);
    QCoreApplication::processEvents();
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen[0].spoken, QStringLiteral("'' is not a valid floating point value."));
    QCOMPARE(Form2->Edit7->text(), QString());
    QCOMPARE(FocusName(), QStringLiteral("Form2.Edit7"));
}

void TestForm2::editingAnInputChangesNoResult() {
    FillWorkedExample();
    Click(Form2->Edit5);
    QCOMPARE(Form2->Edit5->text(), QStringLiteral("-10"));

    Click(Form2->Edit1);
    Form2->Edit1->selectAll();
    Type(QStringLiteral("60"));
    Key(Qt::Key_Tab);
    QCOMPARE(Form2->Edit5->text(), QStringLiteral("-10"));

    Click(Form2->Edit5);
    QCOMPARE(Form2->Edit5->text(), QStringLiteral("-20"));
}

void TestForm2::handTypedSlopeIsUsed() {
    FillWorkedExample();
    Click(Form2->Edit5);
    Click(Form2->Edit6);
    QCOMPARE(Form2->Edit6->text(), QStringLiteral("60"));

    Click(Form2->Edit5);
    Form2->Edit5->selectAll();
    Type(QStringLiteral("-20"));
    Click(Form2->Edit7);
    QCOMPARE(Form2->Edit7->text(), QStringLiteral("32.0411998265592"));
}

// What the window adds to a failed calculation: however the field is entered, by Tab or by a
// click, and whether reading a text or the arithmetic fails, the box comes up once over the
// calculator, the field keeps its text and the focus, and entering again computes again. Which
// texts fail how is the calculation's own business (tests/calc).
void TestForm2::failureShowsTheErrorBox_data() {
    QTest::addColumn<QStringList>("inputs"); // Edit1..Edit4; empty keeps the instructions
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("byTab"); // from the field before it, else a left click
    QTest::addColumn<QString>("message");
    const QStringList equalCounts{"50", "10", "40", "10"};
    const QStringList equalTrials{"50", "10", "50", "10"};
    Row("conversion by Tab: the instruction still in Edit3, read first", QStringList(),
        "Form2.Edit5", true,
        u"'درصد رطوبت آزمایش دوم را وارد کنید' is not a valid floating point value."_qs);
    Row("arithmetic by Tab: equal blow counts", equalCounts, "Form2.Edit5", true,
        "Floating point division by zero.");
    Row("conversion by click: empty slope", WorkedInputs(), "Form2.Edit6", false,
        "'' is not a valid floating point value.");
    Row("arithmetic by click: equal blow counts and moistures", equalTrials, "Form2.Edit5", false,
        "Invalid floating point operation.");
}

void TestForm2::failureShowsTheErrorBox() {
    QFETCH(QStringList, inputs);
    QFETCH(QString, field);
    QFETCH(bool, byTab);
    QFETCH(QString, message);
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        InputFields()[i]->setText(inputs[i]);
    }
    auto* target = Control<QLineEdit>(field);
    const QString old = QStringLiteral("7");
    if (target != Form2->Edit5) {
        Form2->Edit5->setText(QString());
    }
    target->setText(old);
    const auto enter = [&] {
        if (byTab) {
            Form2->Edit4->setFocus(Qt::OtherFocusReason);
            Key(Qt::Key_Tab);
        } else {
            Click(target);
        }
        QCoreApplication::processEvents();
    };

    MessageBoxes boxes;
    enter();
    QCOMPARE(boxes.seen.size(), 1); // and not a second one when the focus comes back
    QCOMPARE(boxes.seen[0].caption, App().title());
    QCOMPARE(boxes.seen[0].caption, QStringLiteral("form2_test"));
    QCOMPARE(boxes.seen[0].spoken, message);
    QCOMPARE(boxes.seen[0].icon, QMessageBox::Critical);
    QCOMPARE(boxes.seen[0].buttons, 1);
    QCOMPARE(boxes.seen[0].owner, Form2);

    QCOMPARE(target->text(), old);
    QVERIFY(Form2->isActiveWindow());
    QCOMPARE(FocusName(), field);
    if (byTab) {
        // Selected on entry, before the calculation failed.
        QCOMPARE(target->selectedText(), old);
    }

    // Leaving and entering again runs the calculation again.
    Click(Form2->Edit1);
    enter();
    QCOMPARE(boxes.seen.size(), 2);
    QCOMPARE(boxes.seen[1].spoken, message);
    QCOMPARE(target->text(), old);
}

void TestForm2::returningFromAnotherWindowRunsNoHandler() {
    FillWorkedExample();
    Click(Form2->Edit5);
    QCOMPARE(Form2->Edit5->text(), QStringLiteral("-10"));
    Form2->Edit3->setText("41"); // would change the slope if it were computed again

    QWidget other; // another program's window, as far as this window can tell
    other.setGeometry(10, 10, 100, 100);
    other.show();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    Form2->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form2));

    QCOMPARE(FocusName(), QStringLiteral("Form2.Edit5"));
    QCOMPARE(Form2->Edit5->text(), QStringLiteral("-10"));
}

void TestForm2::clearEmptiesAllFields() {
    Form2->Edit1->setText("50");
    Form2->Edit5->setText("-10");
    const QString time = Form2->Labeltime->text();
    const QString date = Form2->Labelhistory->text();
    Click(Form2->Button4);
    for (QLineEdit* edit : AllFields()) {
        QCOMPARE(edit->text(), QString());
    }
    QCOMPARE(Form2->Labeltime->text(), time);
    QCOMPARE(Form2->Labelhistory->text(), date);
}

// The stamp shows the moment the window was created, some second since the run started, in the
// formats of the run's record, and fits its panel. What the formats are for each locale is the
// record's business (shell_test).
void TestForm2::stamp() {
    const RegionalSettings& regional = TestRegionalSettings();
    const QString time = Form2->Labeltime->text();
    const QString date = Form2->Labelhistory->text();
    // The time and the date are read from the clock one after the other, maybe either side of
    // midnight: each on its own.
    bool timeFound = false;
    bool dateFound = false;
    for (QDateTime moment = QDateTime::currentDateTime(); moment >= runStart_.addSecs(-1);
         moment = moment.addSecs(-1)) {
        timeFound = timeFound || regional.longTime(moment.time()) == time;
        dateFound = dateFound || regional.shortDate(moment.date()) == date;
    }
    QVERIFY2(timeFound, qPrintable(time));
    QVERIFY2(dateFound, qPrintable(date));
    const QRect panel = Control(QStringLiteral("Form2.stamp"))->rect();
    QVERIFY(panel.contains(Form2->Labeltime->geometry()));
    QVERIFY(panel.contains(Form2->Labelhistory->geometry()));
}

void TestForm2::localeChangeAffectsOnlyLaterTexts() {
    // This test runs under LC_ALL=de_DE.UTF-8: after the change notice, "," is the separator.
    const QString time = Form2->Labeltime->text();
    const QString date = Form2->Labelhistory->text();
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);

    QCOMPARE(Form2->Labeltime->text(), time);
    QCOMPARE(Form2->Labelhistory->text(), date);
    Form2->Edit1->setText("50,5");
    Form2->Edit2->setText("10");
    Form2->Edit3->setText("40");
    Form2->Edit4->setText("100");
    Click(Form2->Edit5);
    QCOMPARE(Form2->Edit5->text(), QStringLiteral("-10,5"));
}

void TestForm2::mainWindowClosingEndsTheLoop_data() {
    QTest::addColumn<QString>("how");
    Row("Exit button clicked", "click");
    Row("Exit button pressed from the keyboard", "space");
    Row("close box", "close box");
}

void TestForm2::mainWindowClosingEndsTheLoop() {
    QFETCH(QString, how);
    QTimer::singleShot(0, [how] {
        if (how == "close box") {
            // What the platform sends when the user clicks the close box.
            QCloseEvent close;
            QCoreApplication::sendEvent(Form2->windowHandle(), &close);
        } else if (how == "space") {
            Form2->Button1->setFocus(Qt::TabFocusReason);
            Key(Qt::Key_Space);
        } else {
            Click(Form2->Button1);
        }
    });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!Form2->isVisible());
}

LL_SHELL_TEST_MAIN(TestForm2)
#include "form2_test.moc"
