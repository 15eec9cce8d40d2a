// The About window on the real widgets, headless, inside the program's application object: its
// looks, its links, and the way there from the calculator and back.

#include "data_row.h"
#include "shell/linux_locale.h"
#include "shell/regional_settings.h"
#include "shell_test_main.h"
#include "ui/controls.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "window_driver.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QWindow>

namespace {

enum class Sizing { Fixed, KeepsLeft, KeepsRight };

LinkLabel* Link(const QString& name) {
    return Control<LinkLabel>(name);
}

// How many pixels of the label, as it draws itself, are exactly this colour. Glyph stems at this
// size cover whole pixels, so a text drawn in a colour shows it unblended.
int PixelsIn(QLabel* label, const QColor& colour) {
    const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

const QColor red(255, 0, 0);
const QColor maroon(128, 0, 0);

bool LooksRegular(QLabel* label) {
    return !label->font().bold() && !label->font().underline() &&
           label->font().family() == Form1->font().family() &&
           label->font().pixelSize() == Form1->font().pixelSize() && PixelsIn(label, red) == 0 &&
           PixelsIn(label, maroon) == 0;
}

enum class Look { Regular, Hovered, Visited };

// The look a link shows: bold and underlined in red under the pointer or the focus, bold in maroon
// once they have left it, the window's own font and colour before.
Look LookOf(QLabel* link) {
    const QFont font = link->font();
    if (font.bold() && font.underline() && PixelsIn(link, red) > 20) {
        return Look::Hovered;
    }
    if (font.bold() && !font.underline() && PixelsIn(link, maroon) > 20) {
        return Look::Visited;
    }
    return Look::Regular;
}

void ShowAndSettle(QWidget* window) {
    window->show();
    Settle();
}

} // namespace

Q_DECLARE_METATYPE(Sizing)
Q_DECLARE_METATYPE(Look)

class TestForm1 : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase() {
        // "." as the decimal separator, whatever the machine's locale.
        TestRegionalSettings() = RegionalSettingsOfLocale(QLocale(QStringLiteral("en_US")));
    }

    void window() {
        QCOMPARE(Form1->windowTitle(), QStringLiteral(u"مشخصات سازنده"));
        QCOMPARE(Form1->pos(), QPoint(398, 236));
        QCOMPARE(Form1->size(), QSize(518, 293));
        QCOMPARE(Form1->font().pixelSize(), 11);
        QCOMPARE(Form1->font().family(), Form2->font().family());
        QVERIFY(!Form1->isVisible());

        const Qt::WindowFlags flags = Form1->windowFlags();
        QVERIFY(flags.testFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
        QVERIFY(Form1->minimumSize() != Form1->maximumSize());
    }

    // The window belongs to the calculator: gone with it, and free to stay up while the
    // calculator is hidden, as a window of its own rather than a dialog (what a taskbar makes of
    // it is taskbar_test's).
    void belongsToCalculator() {
        ShowAndSettle(Form2);
        ShowAndSettle(Form1);
        QCOMPARE(Form1->windowType(), Qt::Window);
        QCOMPARE(Form1->windowHandle()->transientParent(), Form2->windowHandle());

        Form2->hide();
        Settle();
        QVERIFY(Form1->isVisible());

        QPointer<TForm1> about = Form1;
        delete Form2;
        QVERIFY(about.isNull());
    }

    void layout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("design");
        QTest::addColumn<Sizing>("sizing");
        QTest::addColumn<QString>("text");

        const QString none;
        Row("Panel4", "Form1.Panel4", "Form1", QRect(8, 8, 501, 249), Sizing::Fixed, none);
        Row("Label3 heading", "Form1.Label3", "Form1.Panel4", QRect(404, 29, 86, 13),
            Sizing::KeepsRight, QStringLiteral(u"آزمایشگاه مکانیک خاک کیست؟"));
        Row("Label4 history 1", "Form1.Label4", "Form1.Panel4", QRect(7, 51, 483, 13),
            Sizing::KeepsRight,
            QStringLiteral(u"آزمایشگاه مکانیک خاک سال هاست آزمایش های خاک را برای آموزش و "
                           u"طرح های عمرانی انجام می دهد."));
        Row("Label5 history 2, fixed", "Form1.Label5", "Form1.Panel4", QRect(7, 73, 483, 13),
            Sizing::Fixed,
            QStringLiteral(u"حد روانی، دانه بندی و تراکم از آزمون های روزانه آن است و حد "
                           u"روانی تا امروز با رسم دستی نمودار"));
        Row("Label6 history 3", "Form1.Label6", "Form1.Panel4", QRect(398, 96, 92, 13),
            Sizing::KeepsRight, QStringLiteral(u"روانی به دست می آمد."));
        Row("Label7 history 4", "Form1.Label7", "Form1.Panel4", QRect(34, 118, 456, 13),
            Sizing::KeepsRight,
            QStringLiteral(u"این نرم افزار از نتیجه دو آزمایش، شیب و عرض از مبدا خط روانی و "
                           u"حد روانی خاک را محاسبه می کند."));
        Row("Label8 commissioner link", "Form1.Label8", "Form1.Panel4", QRect(11, 146, 124, 13),
            Sizing::KeepsLeft, QStringLiteral("http://soil-lab.example.org/"));
        Row("Panel1 credit strip", "Form1.Panel1", "Form1.Panel4", QRect(7, 216, 487, 23),
            Sizing::Fixed, none);
        Row("Label1 developer link, four trailing blanks", "Form1.Label1", "Form1.Panel1",
            QRect(4, 5, 86, 13), Sizing::KeepsLeft, QStringLiteral("www.example.com    "));
        Row("Label2 credit", "Form1.Label2", "Form1.Panel1", QRect(90, 5, 391, 13),
            Sizing::KeepsRight,
            QStringLiteral(u"طراحی: گروه نرم افزار مهندسی، به سفارش آزمایشگاه مکانیک خاک"));
        Row("Button1 back", "Form1.Button1", "Form1", QRect(402, 263, 108, 25), Sizing::Fixed,
            QStringLiteral(u"برگشت به محاسبه"));
    }

    void layout() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, design);
        QFETCH(Sizing, sizing);
        QFETCH(QString, text);

        QWidget* widget = Control(name);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget(), Control(parent));
        // The Back button takes the focus by Tab and by a click, the links by Tab only (a click
        // opens them and leaves the focus where it was), nothing else at all.
        const bool link = widget == Form1->Label8 || widget == Form1->Label1;
        QCOMPARE(widget->focusPolicy(), widget == Form1->Button1 ? Qt::StrongFocus
                                        : link                   ? Qt::TabFocus
                                                                 : Qt::NoFocus);

        if (auto* label = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(label->text(), text);
            // The addresses read left to right, every other text of the window right to left.
            const bool address =
                text.startsWith(QLatin1String("http://")) || text.startsWith(QLatin1String("www."));
            QCOMPARE(label->layoutDirection(), address ? Qt::LeftToRight : Qt::RightToLeft);
            QVERIFY(!label->wordWrap());
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QCOMPARE(button->text(), text);
        } else {
            const auto* panel = qobject_cast<QFrame*>(widget);
            QVERIFY(panel);
            QCOMPARE(panel->frameShape(), QFrame::Panel);
            QCOMPARE(panel->frameShadow(), QFrame::Raised);
        }

        const QRect bounds = widget->geometry();
        if (sizing == Sizing::Fixed) {
            QCOMPARE(bounds, design);
            return;
        }
        // A label that sizes itself is exactly as wide as its text, trailing blanks included, and
        // keeps the edge its reading starts from.
        QCOMPARE(bounds.size(), FittedSize(static_cast<QLabel*>(widget)));
        QCOMPARE(bounds.top(), design.top());
        if (sizing == Sizing::KeepsLeft) {
            QCOMPARE(bounds.left(), design.left());
        } else {
            QCOMPARE(bounds.left() + bounds.width(), design.left() + design.width());
        }
        // Nothing but Label5 may be cut off: every other text lies inside its panel.
        QVERIFY(widget->parentWidget()->contentsRect().contains(bounds));
    }

    // Hovering a link changes that link alone; the other keeps its own state.
    void hover_data() {
        QTest::addColumn<QString>("hovered");
        QTest::addColumn<QString>("other");
        Row("commissioner link", "Form1.Label8", "Form1.Label1");
        Row("developer link", "Form1.Label1", "Form1.Label8");
    }

    void hover() {
        QFETCH(QString, hovered);
        QFETCH(QString, other);
        QLabel* target = Link(hovered);
        QLabel* bystander = Link(other);
        ShowAndSettle(Form1);
        QVERIFY(Form1->windowHandle()->isExposed());

        QVERIFY(LooksRegular(target));
        QVERIFY(LooksRegular(bystander));
        const QRect regular = target->geometry();

        MovePointerTo(target, target->rect().center());
        QVERIFY(target->font().bold());
        QVERIFY(target->font().underline());
        // Drawn in red: stems and the underline, several dozen pixels, and nothing in maroon.
        QVERIFY2(PixelsIn(target, red) > 20, qPrintable(QString::number(PixelsIn(target, red))));
        QCOMPARE(PixelsIn(target, maroon), 0);
        QCOMPARE(target->cursor().shape(), Qt::ArrowCursor);
        // The bold text is wider; the link grows to the right of where it starts.
        QCOMPARE(target->size(), FittedSize(target));
        QVERIFY(target->width() > regular.width());
        QCOMPARE(target->x(), regular.x());
        QVERIFY(LooksRegular(bystander));

        // Off the link, onto bare panel: it stays bold, without the underline, in maroon.
        MovePointerTo(Form1->Panel4, QPoint(250, 180));
        QVERIFY(target->font().bold());
        QVERIFY(!target->font().underline());
        QVERIFY2(PixelsIn(target, maroon) > 20,
                 qPrintable(QString::number(PixelsIn(target, maroon))));
        QCOMPARE(PixelsIn(target, red), 0);
        QCOMPARE(target->size(), FittedSize(target));
        QVERIFY(LooksRegular(bystander));

        // The window's own font is untouched, so no other label has changed either.
        QVERIFY(!Form1->font().bold());
        QVERIFY(LooksRegular(Form1->Label2));
    }

    // The focused link wears its hovered look, so the keyboard user sees which link Enter opens;
    // the pointer passing by does not take that away, and the focus leaving does not take away
    // the look of a link the pointer still rests on.
    void focusShowsOnALink_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("pointerRests");  // on the link, from before the focus comes
        QTest::addColumn<bool>("pointerPasses"); // over the link and off it, while focused
        QTest::addColumn<Look>("afterwards");    // once the focus has gone
        Row("commissioner link", "Form1.Label8", false, false, Look::Visited);
        Row("developer link", "Form1.Label1", false, false, Look::Visited);
        Row("pointer passing over the focused link", "Form1.Label8", false, true, Look::Visited);
        Row("pointer resting on it as the focus goes", "Form1.Label8", true, false, Look::Hovered);
    }

    void focusShowsOnALink() {
        QFETCH(QString, link);
        QFETCH(bool, pointerRests);
        QFETCH(bool, pointerPasses);
        QFETCH(Look, afterwards);
        QVERIFY(ShowAbout());
        QLabel* target = Link(link);
        QLabel* other = target == Form1->Label8 ? Form1->Label1 : Form1->Label8;
        const QPoint off(250, 180); // bare panel
        PointerEntersAt(Form1->Panel4, off);
        QCOMPARE(LookOf(target), Look::Regular);
        if (pointerRests) {
            MovePointerTo(target, target->rect().center());
        }

        target->setFocus(Qt::TabFocusReason);
        QCOMPARE(LookOf(target), Look::Hovered);
        QCOMPARE(LookOf(other), Look::Regular);
        if (pointerPasses) {
            MovePointerTo(target, target->rect().center());
            MovePointerTo(Form1->Panel4, off);
            QCOMPARE(LookOf(target), Look::Hovered);
        }

        Form1->Button1->setFocus(Qt::BacktabFocusReason);
        QCOMPARE(LookOf(target), afterwards);
        QCOMPARE(LookOf(other), Look::Regular);
    }

    void click_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("releaseAt"); // relative to the link's centre
        QTest::addColumn<QString>("opens");    // empty: nothing is opened
        Row("commissioner link", "Form1.Label8", QPoint(),
            QStringLiteral("http://soil-lab.example.org/"));
        Row("developer link, its home page without a path", "Form1.Label1", QPoint(),
            QStringLiteral("http://www.example.com"));
        Row("pressed on a link, released off it", "Form1.Label8", QPoint(0, 40), "");
    }

    void click() {
        QFETCH(QString, name);
        QFETCH(QPoint, releaseAt);
        QFETCH(QString, opens);
        QLabel* target = Link(name);
        ShowAndSettle(Form1);

        const QPoint centre = target->rect().center();
        QTest::mousePress(target, Qt::LeftButton, {}, centre);
        QTest::mouseRelease(target, Qt::LeftButton, {}, centre + releaseAt);

        const QList<QUrl> expected = opens.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(opens)};
        QCOMPARE(browser.opened, expected);
        QVERIFY(Form1->isVisible());
    }

    // About brings this window up in the calculator's place, with the focus on its way back.
    // Back and the close box both return to the calculator as it was left: the same texts in every
    // field, the focus where it was, and no result computed again on the way. Shown again, the
    // window starts on its way back, wherever the focus was left in it.
    void aboutAndBack_data() {
        QTest::addColumn<bool>("byCloseBox");
        QTest::addColumn<bool>("leftFromResultField");
        QTest::addColumn<int>("tabs"); // in this window before leaving it
        Row("Back, having clicked About", false, false, 0);
        Row("Back, focus left in a result field", false, true, 0);
        Row("close box, having clicked About", true, false, 0);
        Row("close box, focus left in a result field", true, true, 0);
        Row("close box, left on the commissioner link", true, false, 1);
        Row("close box, left on the developer link", true, false, 2);
    }

    void aboutAndBack() {
        QFETCH(bool, byCloseBox);
        QFETCH(bool, leftFromResultField);
        QFETCH(int, tabs);
        const QList<TEdit*> fields = AllFields();
        // Valid trials, and results that do not follow from them: a result computed again on the
        // way back would show at once.
        const QStringList texts{QStringLiteral("30"), QStringLiteral("40"), QStringLiteral("50"),
                                QStringLiteral("15"), QStringLiteral("1"),  QStringLiteral("2"),
                                QStringLiteral("3")};
        const auto fill = [&] {
            for (qsizetype i = 0; i < fields.size(); ++i) {
                fields[i]->setText(texts[i]);
            }
        };
        fill();
        QWidget* focus = Form2->Button2;
        if (leftFromResultField) {
            // Entering the field computes it; the texts are put back afterwards. Then a click
            // that leaves the focus where it is, in the field.
            Form2->Edit6->setFocus(Qt::TabFocusReason);
            Settle(); // the result is written from the event loop, after the focus change
            fill();
            focus = Form2->Edit6;
            Form2->Button2->click();
            Settle();
        } else {
            Click(Form2->Button2);
        }
        QVERIFY(!Form2->isVisible());
        QVERIFY(Form1->isVisible());
        QCOMPARE(QApplication::activeWindow(), Form1);
        QCOMPARE(QApplication::focusWidget(), Form1->Button1);
        for (int i = 0; i < tabs; ++i) {
            Key(Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget() == Form1->Button1, tabs == 0);

        if (byCloseBox) {
            QVERIFY(Form1->windowHandle()->close());
        } else {
            Click(Form1->Button1);
        }
        Settle();

        QVERIFY(!Form1->isVisible());
        QVERIFY(Form2->isVisible());
        QCOMPARE(QApplication::activeWindow(), Form2);
        QCOMPARE(QApplication::focusWidget(), focus);
        for (qsizetype i = 0; i < fields.size(); ++i) {
            QCOMPARE(fields[i]->text(), texts[i]);
        }

        QVERIFY(ShowAbout());
        QCOMPARE(QApplication::focusWidget(), Form1->Button1);
    }
};

LL_SHELL_TEST_MAIN(TestForm1)
#include "form1_test.moc"
