// What the pointer meets: the links' ordinary arrow, and the fields' context menus, all of a
// window's read in one direction, the direction of the interface language.

#include "data_row.h"
#include "ink.h"
#include "shell/qt_translations.h"
#include "shell_test_main.h"
#include "ui/controls.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "window_driver.h"

#include <QAction>
#include <QImage>
#include <QMenu>

namespace {

// The pointer's shape over `point` of `window`: the cursor of the widget there, or of the nearest
// parent that sets one, as the window system is asked to show it.
Qt::CursorShape PointerAt(QWidget* window, QPoint point) {
    for (QWidget* widget = window->childAt(point); widget != nullptr;
         widget = widget->parentWidget()) {
        if (widget->testAttribute(Qt::WA_SetCursor)) {
            return widget->cursor().shape();
        }
        if (widget == window) {
            break;
        }
    }
    return Qt::ArrowCursor;
}

// Light enough to take the dimmed captions of the actions that cannot act too.
constexpr int menuInk = 200;

// The field's context menu, opened as a right click opens it, drawn as it is shown.
struct ShownMenu {
    QImage image;
    QList<QRect> items; // the rows of the actions that have a shortcut
    Qt::LayoutDirection direction = Qt::LeftToRight;
};

ShownMenu OpenMenu(QLineEdit* field) {
    ShownMenu shown;
    QMenu* menu = OpenContextMenu(field);
    if (menu == nullptr) {
        return shown;
    }
    shown.image = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown.direction = menu->layoutDirection();
    // The frame: the columns inked from top to bottom at either side.
    const auto frameColumn = [&](int x) {
        for (int y = 0; y < shown.image.height(); ++y) {
            if (!Inked(shown.image, x, y, menuInk)) {
                return false;
            }
        }
        return true;
    };
    int insideLeft = 0;
    while (insideLeft < shown.image.width() / 2 && frameColumn(insideLeft)) {
        ++insideLeft;
    }
    int insideRight = shown.image.width() - 1;
    while (insideRight > shown.image.width() / 2 && frameColumn(insideRight)) {
        --insideRight;
    }
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator() && action->text().contains(u'\t')) {
            const QRect row = menu->actionGeometry(action);
            shown.items.append(
                QRect(QPoint(insideLeft, row.top() + 2), QPoint(insideRight, row.bottom() - 2)));
        }
    }
    menu->close();
    return shown;
}

// The columns of a row's ink, from the first to the last inked one; the first after the last
// when the row has none.
std::pair<int, int> InkColumns(const QImage& image, QRect row) {
    const QRect ink = InkBounds(image.copy(row), menuInk).translated(row.topLeft());
    return ink.isEmpty() ? std::pair(image.width(), -1) : std::pair(ink.left(), ink.right());
}

} // namespace

class TestPointerAndMenu : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase() { InstallQtTranslations(*QCoreApplication::instance()); }

    // The links look like links by their colour and underline; the pointer stays the arrow the
    // rest of the window shows.
    void linksKeepTheArrow() {
        QVERIFY(ShowAbout());
        for (QLabel* link : {Form1->Label8, Form1->Label1}) {
            const QPoint at = link->mapTo(Form1, link->rect().center());
            MovePointerTo(link, link->rect().center());
            QCOMPARE(PointerAt(Form1, at), Qt::ArrowCursor);
        }
        const QPoint text = Form1->Label2->mapTo(Form1, Form1->Label2->rect().center());
        QCOMPARE(PointerAt(Form1, text), Qt::ArrowCursor);
    }

    void fieldMenusReadInOneDirection_data() {
        QTest::addColumn<QString>("field");
        Row("right-to-left Edit1", "Form2.Edit1");
        Row("left-to-right Edit3", "Form2.Edit3");
        Row("result field Edit5", "Form2.Edit5");
    }

    // Under a Persian interface language every field's menu reads right to left, its captions at
    // the right and the shortcuts at the left, each clear of the frame; under another language
    // left to right. The field's own reading order does not matter.
    void fieldMenusReadInOneDirection() {
        QFETCH(QString, field);
        const bool persian = QLocale::system().language() == QLocale::Persian;
        auto* edit = Control<QLineEdit>(field);
        QVERIFY(edit != nullptr);
        const ShownMenu shown = OpenMenu(edit);
        QVERIFY(!shown.image.isNull());
        QVERIFY(!shown.items.isEmpty());
        QCOMPARE(shown.direction, persian ? Qt::RightToLeft : Qt::LeftToRight);
        const int margin = 4; // clear of the frame and of the highlight's edge
        for (const QRect& item : shown.items) {
            const auto [left, right] = InkColumns(shown.image, item);
            QVERIFY(left <= right);
            QVERIFY2(left >= item.left() + margin,
                     qPrintable(QStringLiteral("ink %1 px from the left edge of the row")
                                    .arg(left - item.left())));
            QVERIFY2(right <= item.right() - margin,
                     qPrintable(QStringLiteral("ink %1 px from the right edge of the row")
                                    .arg(item.right() - right)));
            // The caption stands where reading starts: the row's first ink is the caption's.
            const int middle = item.center().x();
            const auto [captionLeft, captionRight] = InkColumns(
                shown.image, persian ? QRect(QPoint(middle, item.top()), item.bottomRight())
                                     : QRect(item.topLeft(), QPoint(middle, item.bottom())));
            QVERIFY2(captionLeft <= captionRight, "no caption on the side reading starts from");
        }
    }
};

LL_SHELL_TEST_MAIN(TestPointerAndMenu)
#include "pointer_and_menu_test.moc"
