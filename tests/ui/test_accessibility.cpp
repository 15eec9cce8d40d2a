// Both windows as a screen reader and a keyboard user meet them: the accessible tree and its
// names, the values it exposes and announces, the links as links, and every action from the keys.

#include "shell/regional_settings.h"
#include "shell_test_main.h"
#include "ui/controls.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "url_catcher.h"

#include <QAccessible>
#include <QAccessibleBridge>
#include <QAccessibleBridgePlugin>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QUrl>
#include <QWindow>
#include <QtPlugin>
#include <list>
#include <map>
#include <memory>

// What reaches the desktop's accessibility bridge, and through it a screen reader. The offscreen
// platform has no accessibility that public API can switch on, and QAccessible hands an update to
// an installed update handler only while it is on. It hands every update to the bridge plugins
// all the same, so a bridge of the test's own hears what a screen reader would be told.
struct Announcement {
    QAccessible::Event type = QAccessible::InvalidEvent;
    QObject* object = nullptr;
    QString text; // the text put in, for a text change; the value held then, for a focus change
};

QList<Announcement>& Announcements() {
    static QList<Announcement> announcements;
    return announcements;
}

class ListeningBridge : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface* /*root*/) override {}

    void notifyAccessibilityUpdate(QAccessibleEvent* event) override {
        Announcement heard{event->type(), event->object(), {}};
        switch (event->type()) {
        case QAccessible::TextInserted:
            heard.text = static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
            break;
        case QAccessible::TextUpdated:
            heard.text = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
            break;
        case QAccessible::Focus:
            // A screen reader reads the field out as soon as it hears of the focus.
            if (QAccessibleInterface* focused = event->accessibleInterface()) {
                heard.text = focused->text(QAccessible::Value);
            }
            break;
        default:
            break;
        }
        Announcements().append(heard);
    }
};

class ListeningBridgePlugin : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QAccessibleBridgeFactoryInterface" FILE
                          "accessibility_bridge.json")

public:
    // Qt keeps the bridges it was given to the end and never deletes them: the plugin does.
    QAccessibleBridge* create(const QString& /*key*/) override {
        bridge_ = std::make_unique<ListeningBridge>();
        return bridge_.get();
    }

private:
    std::unique_ptr<ListeningBridge> bridge_;
};

Q_IMPORT_PLUGIN(ListeningBridgePlugin)

namespace {

const QString commissionerAddress = QStringLiteral("http://soil-lab.example.org/");
const QString developerAddress = QStringLiteral("http://www.example.com");

std::map<QString, QWidget*> Controls() {
    return {{"calculator", Form2},       {"Edit1", Form2->Edit1},     {"Edit2", Form2->Edit2},
            {"Edit3", Form2->Edit3},     {"Edit4", Form2->Edit4},     {"Edit5", Form2->Edit5},
            {"Edit6", Form2->Edit6},     {"Edit7", Form2->Edit7},     {"Button1", Form2->Button1},
            {"Button4", Form2->Button4}, {"Button2", Form2->Button2}, {"About window", Form1},
            {"Back", Form1->Button1},    {"Label8", Form1->Label8},   {"Label1", Form1->Label1}};
}

QWidget* Control(const QString& name) {
    return Controls().at(name);
}

QString NameOf(const QWidget* widget) {
    for (const auto& [name, control] : Controls()) {
        if (control == widget) {
            return name;
        }
    }
    return widget == nullptr ? QStringLiteral("(none)") : widget->metaObject()->className();
}

QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The tree as a screen reader walks it, from the window down.
void Walk(QAccessibleInterface* node, QList<QAccessibleInterface*>& nodes) {
    nodes.append(node);
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i)) {
            Walk(child, nodes);
        }
    }
}

// Lets the queued window-system events (exposure, activation) through; nothing here waits.
void Settle() {
    QCoreApplication::processEvents();
}

QWindow* FocusWindow() {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->window()->windowHandle() : QGuiApplication::focusWindow();
}

// Keys go through the platform window, the way the user's keys arrive.
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(FocusWindow(), key, modifiers);
    Settle();
}

// A key held down until the keyboard repeats it: the first press, then repeated releases and
// presses as the window system reports a held key, then the last release.
void HoldKey(Qt::Key key) {
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    const auto send = [&](QEvent::Type type, bool repeat) {
        QKeyEvent event(type, key, Qt::NoModifier, text, repeat);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
        Settle();
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < 3; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
}

void Type(const QString& text) {
    QTest::keyClicks(QApplication::focusWidget(), text);
}

// The calculator's About button, as the user reaches the About window.
bool ShowAbout() {
    QTest::mouseClick(Form2->Button2, Qt::LeftButton);
    Settle();
    return QApplication::activeWindow() == Form1;
}

void FillValidInputs() {
    Form2->Edit1->setText(QStringLiteral("50"));
    Form2->Edit2->setText(QStringLiteral("10"));
    Form2->Edit3->setText(QStringLiteral("40"));
    Form2->Edit4->setText(QStringLiteral("100"));
}

enum class Look { Regular, Hovered, Visited };

// Whether the link, as it draws itself, paints a good many pixels in exactly this colour.
bool DrawnIn(QLabel* link, const QColor& colour) {
    const QImage image = link->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return count > 20;
}

Look LookOf(QLabel* link) {
    const QFont font = link->font();
    if (font.bold() && font.underline() && DrawnIn(link, QColor(255, 0, 0))) {
        return Look::Hovered;
    }
    if (font.bold() && !font.underline() && DrawnIn(link, QColor(128, 0, 0))) {
        return Look::Visited;
    }
    return Look::Regular;
}

void MovePointerTo(QWidget* target, QPoint local) {
    QTest::mouseMove(Form1->windowHandle(), target->mapTo(Form1, local));
}

// The pointer coming into the About window, as the window system reports it: without that
// report Qt does not tell the widgets under the pointer that it has come, whatever it moves over.
void PointerEntersAt(QWidget* target, QPoint local) {
    const QPointF inWindow = target->mapTo(Form1, local);
    QEnterEvent enter(inWindow, inWindow, Form1->mapToGlobal(inWindow));
    QCoreApplication::sendEvent(Form1->windowHandle(), &enter);
    MovePointerTo(target, local);
}

} // namespace

Q_DECLARE_METATYPE(Look)

class TestAccessibility : public QObject {
    Q_OBJECT

    UrlCatcher catcher;

private slots:
    void initTestCase() {
        // "." as the decimal separator, whatever the machine's locale.
        TestRegionalSettings() = RegionalSettings::fromLocale(QLocale(QStringLiteral("en_US")));
    }

    // The windows as the program creates them, the calculator up and active.
    void init() {
        Form2 = new TForm2(TestRegionalSettings());
        Form1 = new TForm1(Form2);
        Form2->show();
        Settle();
        QCOMPARE(QApplication::activeWindow(), Form2);
        catcher.opened.clear();
        Announcements().clear();
    }

    void cleanup() { delete Form2; }

    // Whatever the keyboard can reach, a screen reader finds in the tree, by a name.
    void everyFocusableControlIsNamed_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("calculator") << "calculator";
        QTest::newRow("About window") << "About window";
    }

    void everyFocusableControlIsNamed() {
        QFETCH(QString, window);
        QWidget* top = Control(window);
        top->show();
        Settle();
        QAccessibleInterface* root = Accessible(top);
        QVERIFY(root != nullptr);
        QCOMPARE(root->text(QAccessible::Name), top->windowTitle());

        QList<QAccessibleInterface*> nodes;
        Walk(root, nodes);
        QSet<QObject*> named;
        for (QAccessibleInterface* node : nodes) {
            if (!node->state().focusable) {
                continue;
            }
            const QString what = NameOf(qobject_cast<QWidget*>(node->object()));
            QVERIFY2(!node->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(what));
            named.insert(node->object());
        }
        QSet<QObject*> reachable;
        for (QWidget* control : top->findChildren<QWidget*>()) {
            // The About window is the calculator's child object but a window of its own.
            if (control->window() == top && (control->focusPolicy() & Qt::TabFocus) != 0) {
                reachable.insert(control);
            }
        }
        QVERIFY(!reachable.isEmpty());
        QCOMPARE(named, reachable);
    }

    void names_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        // Empty: any description that says more than the name.
        QTest::addColumn<QString>("description");
        const auto row = [](const char* control, QAccessible::Role role, const QString& name,
                            const QString& description = {}) {
            QTest::newRow(control) << QString::fromLatin1(control) << role << name << description;
        };
        constexpr auto field = QAccessible::EditableText;
        constexpr auto button = QAccessible::Button;
        row("Edit1", field, u"ω1، درصد رطوبت آزمایش اول"_qs);
        row("Edit2", field, u"N1، تعداد ضربه آزمایش اول"_qs);
        row("Edit3", field, u"ω2، درصد رطوبت آزمایش دوم"_qs);
        row("Edit4", field, u"N2، تعداد ضربه آزمایش دوم"_qs);
        row("Edit5", field, u"If، ضریب زاویه (شیب خط)"_qs);
        row("Edit6", field, u"c، عرض از مبدا"_qs);
        row("Edit7", field, u"ωL، حد روانی خاک"_qs);
        row("Button1", button, u"خروج از برنامه"_qs);
        row("Button4", button, u"پاک کردن داده ها"_qs);
        row("Button2", button, u"درباره ما"_qs);
        row("Back", button, u"برگشت به محاسبه"_qs);
        row("Label8", QAccessible::Link, u"وب سایت آزمایشگاه مکانیک خاک"_qs, commissionerAddress);
        row("Label1", QAccessible::Link, u"وب سایت گروه نرم افزار مهندسی"_qs, developerAddress);
    }

    void names() {
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QAccessibleInterface* node = Accessible(Control(control));
        QCOMPARE(node->role(), role);
        QCOMPARE(node->text(QAccessible::Name), name);
        const QString said = node->text(QAccessible::Description);
        if (description.isEmpty()) {
            QVERIFY(!said.trimmed().isEmpty());
            QVERIFY(said != name);
        } else {
            QCOMPARE(said, description);
        }
    }

    // The worked example typed and tabbed through: the results are there for a screen reader in
    // both the ways it reads a field.
    void workedChainIsExposed() {
        QCOMPARE(QApplication::focusWidget(), Form2->Edit1);
        for (const char* input : {"50", "10", "40", "100"}) {
            Type(QString::fromLatin1(input));
            Key(Qt::Key_Tab);
        }
        Key(Qt::Key_Tab);
        Key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form2->Edit7);

        const std::pair<TEdit*, QString> results[] = {
            {Form2->Edit5, QStringLiteral("-10")},
            {Form2->Edit6, QStringLiteral("60")},
            {Form2->Edit7, QStringLiteral("46.0205999132796")},
        };
        for (const auto& [edit, value] : results) {
            QAccessibleInterface* node = Accessible(edit);
            QCOMPARE(node->text(QAccessible::Value), value);
            QAccessibleTextInterface* text = node->textInterface();
            QVERIFY(text != nullptr);
            QCOMPARE(text->characterCount(), value.size());
            QCOMPARE(text->text(0, text->characterCount()), value);
        }
    }

    // A result written on entry is told to the screen reader as a change of the field's text, once,
    // and only after the reader has heard that the focus moved there: told of the new text first,
    // a screen reader takes it for a change of its own and never says the field's name. When the
    // focus is announced the field still holds what it held before.
    void resultIsAnnounced_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("result");
        QTest::newRow("slope, empty before") << "Edit5"
                                             << ""
                                             << "-10";
        QTest::newRow("slope over an older result") << "Edit5"
                                                    << "7"
                                                    << "-10";
        QTest::newRow("intercept") << "Edit6"
                                   << ""
                                   << "60";
        QTest::newRow("liquid limit") << "Edit7"
                                      << ""
                                      << "46.0205999132796";
    }

    void resultIsAnnounced() {
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(QString, result);
        FillValidInputs();
        auto* target = static_cast<TEdit*>(Control(field));
        QWidget* previous = Form2->Edit4;
        if (target != Form2->Edit5) {
            Form2->Edit5->setText(QStringLiteral("-10"));
            previous = Form2->Edit5;
        }
        if (target == Form2->Edit7) {
            Form2->Edit6->setText(QStringLiteral("60"));
            previous = Form2->Edit6;
        }
        target->setText(before);
        previous->setFocus(Qt::OtherFocusReason);
        Announcements().clear();

        Key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), target);

        QStringList heard; // in the order told
        for (const Announcement& announcement : Announcements()) {
            if (announcement.object != target) {
                continue;
            }
            switch (announcement.type) {
            case QAccessible::Focus:
                heard.append(QStringLiteral("focus: ") + announcement.text);
                break;
            case QAccessible::TextInserted:
            case QAccessible::TextUpdated:
                heard.append(QStringLiteral("text: ") + announcement.text);
                break;
            default:
                break;
            }
        }
        QCOMPARE(heard, (QStringList{QStringLiteral("focus: ") + before,
                                     QStringLiteral("text: ") + result}));
        QCOMPARE(Accessible(target)->text(QAccessible::Value), result);
    }

    void linksArePressableLinks_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("address");
        QTest::newRow("commissioner link") << "Label8" << commissionerAddress;
        QTest::newRow("developer link") << "Label1" << developerAddress;
    }

    void linksArePressableLinks() {
        QFETCH(QString, link);
        QFETCH(QString, address);
        QVERIFY(ShowAbout());
        QAccessibleInterface* node = Accessible(Control(link));
        QCOMPARE(node->role(), QAccessible::Link);
        QVERIFY(node->state().focusable);
        QAccessibleActionInterface* actions = node->actionInterface();
        QVERIFY(actions != nullptr);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QVERIFY(catcher.opened.isEmpty());

        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl(address)});
        QVERIFY(Form1->isVisible());
        QCOMPARE(QApplication::focusWidget(), Form1->Button1);
    }

    // The About window's tab order: the way back first, then the links as they are read.
    void tabReachesTheLinksAfterButton1() {
        QVERIFY(ShowAbout());
        QCOMPARE(NameOf(QApplication::focusWidget()), QStringLiteral("Back"));
        QStringList forward;
        for (int i = 0; i < 3; ++i) {
            Key(Qt::Key_Tab);
            forward << NameOf(QApplication::focusWidget());
        }
        QCOMPARE(forward, (QStringList{"Label8", "Label1", "Back"}));
        QStringList backward;
        for (int i = 0; i < 3; ++i) {
            Key(Qt::Key_Tab, Qt::ShiftModifier);
            backward << NameOf(QApplication::focusWidget());
        }
        QCOMPARE(backward, (QStringList{"Label1", "Label8", "Back"}));
    }

    // Left by its close box with the focus on a link, the window starts on Button1 next time.
    void aboutWindowStartsOnButton1_data() {
        QTest::addColumn<int>("tabs");
        QTest::newRow("left on the commissioner link") << 1;
        QTest::newRow("left on the developer link") << 2;
    }

    void aboutWindowStartsOnButton1() {
        QFETCH(int, tabs);
        QVERIFY(ShowAbout());
        for (int i = 0; i < tabs; ++i) {
            Key(Qt::Key_Tab);
        }
        QVERIFY(QApplication::focusWidget() != Form1->Button1);
        QVERIFY(Form1->windowHandle()->close());
        Settle();
        QCOMPARE(QApplication::activeWindow(), Form2);

        QVERIFY(ShowAbout());
        QCOMPARE(NameOf(QApplication::focusWidget()), QStringLiteral("Back"));
    }

    // The focused link wears its hovered look, so the keyboard user sees which link Enter opens;
    // the pointer passing by does not take that away, and the focus leaving does not take away
    // the look of a link the pointer still rests on.
    void focusShowsOnALink_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("pointerRests");  // on the link, from before the focus comes
        QTest::addColumn<bool>("pointerPasses"); // over the link and off it, while focused
        QTest::addColumn<Look>("afterwards");    // once the focus has gone
        QTest::newRow("commissioner link") << "Label8" << false << false << Look::Visited;
        QTest::newRow("developer link") << "Label1" << false << false << Look::Visited;
        QTest::newRow("pointer passing over the focused link")
            << "Label8" << false << true << Look::Visited;
        QTest::newRow("pointer resting on it as the focus goes")
            << "Label8" << true << false << Look::Hovered;
    }

    void focusShowsOnALink() {
        QFETCH(QString, link);
        QFETCH(bool, pointerRests);
        QFETCH(bool, pointerPasses);
        QFETCH(Look, afterwards);
        QVERIFY(ShowAbout());
        auto* target = qobject_cast<QLabel*>(Control(link));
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

    void keysOpenAFocusedLink_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("tabs"); // from Button1
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<QString>("address");
        const auto rows = [](const char* name, const char* link, int tabs, const QString& address) {
            const QString tag = QString::fromLatin1(name);
            QTest::newRow(qPrintable(tag + ", Return"))
                << link << tabs << Qt::Key_Return << false << address;
            QTest::newRow(qPrintable(tag + ", keypad Enter"))
                << link << tabs << Qt::Key_Enter << true << address;
            QTest::newRow(qPrintable(tag + ", Space"))
                << link << tabs << Qt::Key_Space << false << address;
        };
        rows("commissioner link", "Label8", 1, commissionerAddress);
        rows("developer link", "Label1", 2, developerAddress);
    }

    void keysOpenAFocusedLink() {
        QFETCH(QString, link);
        QFETCH(int, tabs);
        QFETCH(Qt::Key, key);
        QFETCH(bool, keypad);
        QFETCH(QString, address);
        QVERIFY(ShowAbout());
        for (int i = 0; i < tabs; ++i) {
            Key(Qt::Key_Tab);
        }
        QCOMPARE(NameOf(QApplication::focusWidget()), link);

        Key(key, keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl(address)});
        QVERIFY(Form1->isVisible());
        QCOMPARE(NameOf(QApplication::focusWidget()), link);
    }

    void enterClicksAFocusedButton_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<bool>("keypad");
        for (const char* button : {"Button1", "Button4", "Button2", "Back"}) {
            const QString name = QString::fromLatin1(button);
            QTest::newRow(qPrintable(name + ", Return")) << name << Qt::Key_Return << false;
            QTest::newRow(qPrintable(name + ", keypad Enter")) << name << Qt::Key_Enter << true;
        }
    }

    void enterClicksAFocusedButton() {
        QFETCH(QString, button);
        QFETCH(Qt::Key, key);
        QFETCH(bool, keypad);
        auto* target = static_cast<TButton*>(Control(button));
        if (target->window() == Form1) {
            QVERIFY(ShowAbout());
        }
        target->setFocus(Qt::TabFocusReason);
        QSignalSpy clicks(target, &QAbstractButton::clicked);
        Key(key, keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(clicks.count(), 1);
    }

    // One press, however long the key is held: one click, one page opened. About and Back in
    // particular must not swap the windows back and forth.
    void heldKeyActsOnce_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Return on About") << "Button2" << Qt::Key_Return;
        QTest::newRow("Return on Back") << "Back" << Qt::Key_Return;
        QTest::newRow("Return on Clear") << "Button4" << Qt::Key_Return;
        QTest::newRow("Return on a link") << "Label8" << Qt::Key_Return;
        QTest::newRow("Space on a link") << "Label8" << Qt::Key_Space;
    }

    void heldKeyActsOnce() {
        QFETCH(QString, control);
        QFETCH(Qt::Key, key);
        QWidget* target = Control(control);
        if (target->window() == Form1) {
            QVERIFY(ShowAbout());
        }
        target->setFocus(Qt::TabFocusReason);
        std::list<QSignalSpy> clicks;
        for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
                 Form2->Button1, Form2->Button4, Form2->Button2, Form1->Button1}) {
            clicks.emplace_back(button, &QAbstractButton::clicked);
        }
        const bool wasAbout = Form1->isVisible();

        HoldKey(key);
        qsizetype actions = catcher.opened.size();
        for (const QSignalSpy& spy : clicks) {
            actions += spy.count();
        }
        QCOMPARE(actions, 1);
        if (control == QLatin1String("Button2") || control == QLatin1String("Back")) {
            QCOMPARE(Form1->isVisible(), !wasAbout);
            QCOMPARE(Form2->isVisible(), wasAbout);
        }
    }

    // Enter in a text field starts nothing: no button is the window's default, not even the one
    // that last had the focus.
    void enterInATextFieldClicksNothing_data() {
        QTest::addColumn<QString>("field");
        for (const char* field : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"}) {
            QTest::newRow(field) << QString::fromLatin1(field);
        }
    }

    void enterInATextFieldClicksNothing() {
        QFETCH(QString, field);
        FillValidInputs();
        Form2->Edit5->setText(QStringLiteral("-10"));
        Form2->Edit6->setText(QStringLiteral("60"));
        // A button had the focus before: it must not have stayed a default button.
        Form2->Button4->setFocus(Qt::TabFocusReason);
        QWidget* target = Control(field);
        target->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), target);

        QSignalSpy exits(Form2->Button1, &QAbstractButton::clicked);
        QSignalSpy clears(Form2->Button4, &QAbstractButton::clicked);
        QSignalSpy abouts(Form2->Button2, &QAbstractButton::clicked);
        Key(Qt::Key_Return);
        Key(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(exits.count() + clears.count() + abouts.count(), 0);
        QVERIFY(Form2->isVisible());
        QVERIFY(!Form1->isVisible());
        QCOMPARE(QApplication::focusWidget(), target);
        QVERIFY(!static_cast<QLineEdit*>(target)->text().isEmpty());
    }
};

LL_SHELL_TEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
