// Both windows drawn with each set of fonts the program may meet on a Debian machine, looking at
// what is drawn: every sentence and caption within its control, the design's line, and every
// character from the face in use.
//
// Run as `fonts_test SET`, SET one of the names in FontSets(). Before the application starts,
// fontconfig is given a configuration of its own that lists only that set's files (links to the
// installed Debian fonts), with the system's rendering rules but none of its font folders.

#include "data_row.h"
#include "ink.h"
#include "shell/application.h"
#include "shell_test_main.h"
#include "ui/controls.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/interface_font.h"
#include "window_driver.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRawFont>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTextLayout>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

const QString dejavu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
// fonts-wine's look-alike of Tahoma (dpkg -L fonts-wine).
const QString wine = QStringLiteral("/usr/share/wine/fonts/");

struct FontSet {
    QStringList files;
    QStringList families; // what fontconfig must then list, and nothing else
};

// What the package installs, plain DejaVu Sans alone (fonts-dejavu-core without the extra faces),
// and the Wine look-alike beside the package's faces, where it answers to the name Tahoma.
const std::map<std::string, FontSet>& FontSets() {
    static const std::map<std::string, FontSet> sets = [] {
        const QStringList sans{dejavu + "DejaVuSans.ttf", dejavu + "DejaVuSans-Bold.ttf"};
        const QStringList condensed = sans + QStringList{dejavu + "DejaVuSansCondensed.ttf",
                                                         dejavu + "DejaVuSansCondensed-Bold.ttf"};
        return std::map<std::string, FontSet>{
            {"condensed", {condensed, {"DejaVu Sans", "DejaVu Sans Condensed"}}},
            {"plain", {sans, {"DejaVu Sans"}}},
            {"wine-tahoma",
             {condensed + QStringList{wine + "tahoma.ttf", wine + "tahomabd.ttf"},
              {"DejaVu Sans", "DejaVu Sans Condensed", "Tahoma"}}},
        };
    }();
    return sets;
}

std::string setName; // the set of this run

// A configuration that names only the set's fonts. The system's rules (hinting, antialiasing,
// aliases) still apply, so the faces draw as they do on a desktop; the user's configuration is
// moved into the scratch folder so that it cannot add fonts either.
bool RestrictFontconfig(const QString& scratch, const FontSet& set) {
    const QDir root(scratch);
    if (!root.mkpath(QStringLiteral("fonts")) || !root.mkpath(QStringLiteral("cache"))) {
        return false;
    }
    for (const QString& file : set.files) {
        if (!QFile::exists(file)) {
            std::fprintf(stderr, "missing %s (see test_packages in ./dev)\n", qPrintable(file));
            return false;
        }
        QFile::link(file, root.filePath(QStringLiteral("fonts/") + QFileInfo(file).fileName()));
    }
    QFile conf(root.filePath(QStringLiteral("fonts.conf")));
    if (!conf.open(QIODevice::WriteOnly)) {
        return false;
    }
    conf.write(
        QStringLiteral("<?xml version=\"1.0\"?>\n"
                       "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                       "<fontconfig>\n"
                       "  <dir>%1</dir>\n"
                       "  <cachedir>%2</cachedir>\n"
                       "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n"
                       "</fontconfig>\n")
            .arg(root.filePath(QStringLiteral("fonts")), root.filePath(QStringLiteral("cache")))
            .toUtf8());
    conf.close();
    qputenv("FONTCONFIG_FILE", conf.fileName().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toLocal8Bit());
    return true;
}

constexpr int designLineHeight = 13;

QString TextOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        return edit->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    return {};
}

// Every control of the two windows that shows a text, by its design name.
std::vector<std::pair<QString, QWidget*>> TextControls() {
    std::vector<std::pair<QString, QWidget*>> controls;
    for (const auto& [name, widget] : Controls()) {
        if (!TextOf(widget).isEmpty()) {
            controls.emplace_back(name, widget);
        }
    }
    return controls;
}

void SetTextOf(QWidget* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
    } else {
        qobject_cast<QAbstractButton*>(control)->setText(text);
    }
}

// A pixel of the text that a reader sees: at least a third of the way from the background to the
// text's colour. DejaVu, unhinted at this size by Debian's rules, leaves a faint fringe a row
// beyond its 13-pixel line; a label cutting that off loses nothing anyone sees.
bool Visible(QRgb pixel, QRgb background) {
    return qAbs(qGray(pixel) - qGray(background)) > 255 / 3;
}

// The pixels the control's text puts on it: what differs between the control drawn with its
// text and drawn without. An empty rectangle if the text draws nothing.
QRect InkOfText(QWidget* control) {
    const QString text = TextOf(control);
    const QRect geometry = control->geometry();
    const QImage with = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    SetTextOf(control, QString());
    const QImage without = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    SetTextOf(control, text);
    control->setGeometry(geometry); // a label fitted to its text fits again to the empty one
    QRect ink;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (Visible(with.pixel(x, y), without.pixel(x, y))) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// The size of the ink of `text` drawn on its own, with nothing to cut it: what Visible takes on
// white.
QSize FreeInk(const QString& text, const QFont& font, Qt::LayoutDirection direction) {
    return InkBounds(DrawnAlone(text, font, direction), 255 - 255 / 3).size();
}

// Nothing of the text cut off: its ink as high as the text drawn on its own, and as wide within a
// pixel (the text may stand at another fraction of a pixel).
bool Whole(const QRect& ink, QSize whole) {
    return ink.height() == whole.height() && qAbs(ink.width() - whole.width()) <= 1;
}

QString Shown(const QRect& ink, QSize whole) {
    return QStringLiteral("%1x%2 px of %3x%4 shown")
        .arg(ink.width())
        .arg(ink.height())
        .arg(whole.width())
        .arg(whole.height());
}

// Where a line edit draws and cuts its text: the style's contents rectangle less the text
// margins, the same rectangle QLineEdit clips its painting to.
QRect TextArea(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    option.state |= QStyle::State_Sunken;
    return edit->style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
        .marginsRemoved(edit->textMargins());
}

QRect CaptionArea(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

// Strictly inside: ink on the outermost row or column of the area is where a cut would show.
bool WellInside(const QRect& ink, const QRect& area) {
    return ink.left() > area.left() && ink.right() < area.right() && ink.top() > area.top() &&
           ink.bottom() < area.bottom();
}

QString Describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestFonts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void onlyTheSetIsInstalled();
    void designLine_data();
    void designLine();
    void faceIsFittedToWhatIsShown_data();
    void faceIsFittedToWhatIsShown();
    void sentenceFitsItsField_data();
    void sentenceFitsItsField();
    void captionFitsItsControl_data();
    void captionFitsItsControl();
    void faceDrawsEveryCharacter_data();
    void faceDrawsEveryCharacter();

private:
    std::optional<ProgramWindows> windows_;
};

void TestFonts::initTestCase() {
    // Built once for every case, and never shown.
    windows_.emplace();
    // Nothing here waits for the focus: without it no field draws a cursor or a selection.
    Form2->Edit1->deselect();
    qInfo("set %s: the calculator in %s at stretch %d, the About window in %s at stretch %d",
          setName.c_str(), qPrintable(QFontInfo(Form2->font()).family()), Form2->font().stretch(),
          qPrintable(QFontInfo(Form1->font()).family()), Form1->font().stretch());
}

void TestFonts::cleanupTestCase() {
    windows_.reset();
}

void TestFonts::onlyTheSetIsInstalled() {
    QStringList families = QFontDatabase::families();
    // Qt's names for the generic families, not fonts.
    for (const char* generic : {"Monospace", "Sans Serif", "Serif"}) {
        families.removeAll(QString::fromLatin1(generic));
    }
    QCOMPARE(families, FontSets().at(setName).families);
}

void TestFonts::designLine_data() {
    QTest::addColumn<QWidget*>("window");
    Row("calculator", static_cast<QWidget*>(Form2));
    Row("About", static_cast<QWidget*>(Form1));
}

// The windows' geometry was laid out for a 13-pixel line: a lower one cuts the madda of «آ» and
// the dots below the line off the labels sized to it.
void TestFonts::designLine() {
    QFETCH(QWidget*, window);
    QCOMPARE(window->font().pixelSize(), 11);
    QCOMPARE(QFontMetrics(window->font()).height(), designLineHeight);
}

void TestFonts::faceIsFittedToWhatIsShown_data() {
    QTest::addColumn<QWidget*>("window");
    QTest::addColumn<QFont>("guess"); // what the window was built in
    Row("calculator", static_cast<QWidget*>(Form2), FirstGuessFont());
    Row("About", static_cast<QWidget*>(Form1), Form2->font());
}

// A window's face is narrowed for the texts it shows and for nothing else: fitting it again to
// what stands in its controls now, the stamp's time and date included, finds the same face. A
// face fitted to the texts a control held while it was being built would be narrower than needed
// wherever those were longer ("Labelhistory" against a date), or too wide for a longer time.
void TestFonts::faceIsFittedToWhatIsShown() {
    QFETCH(QWidget*, window);
    QFETCH(QFont, guess);
    const QFont fitted = FittedFont(guess, ShownLines(window));
    QCOMPARE(fitted.family(), window->font().family());
    QCOMPARE(fitted.stretch(), window->font().stretch());
}

void TestFonts::sentenceFitsItsField_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"Form2.Edit1", "Form2.Edit2", "Form2.Edit3", "Form2.Edit4"}) {
        Row(name, QString::fromLatin1(name));
    }
}

// The whole instruction shows: its ink lies inside the field's text area, clear of the edges the
// field cuts at, and is the size of the sentence drawn on its own (a field that scrolls a longer
// text shows a piece of it, as wide as the area).
void TestFonts::sentenceFitsItsField() {
    QFETCH(QString, name);
    auto* edit = qobject_cast<QLineEdit*>(Control(name));
    QVERIFY(edit != nullptr);
    const QRect ink = InkOfText(edit);
    const QRect area = TextArea(edit);
    const QSize whole = FreeInk(edit->text(), edit->font(), edit->layoutDirection());
    qInfo("%s: ink %d px wide (the sentence %d px) in a text area of %d px", qPrintable(name),
          ink.width(), whole.width(), area.width());
    QVERIFY2(WellInside(ink, area),
             qPrintable(QStringLiteral("ink %1 in %2").arg(Describe(ink), Describe(area))));
    QVERIFY2(Whole(ink, whole), qPrintable(Shown(ink, whole)));
}

void TestFonts::captionFitsItsControl_data() {
    QTest::addColumn<QString>("name");
    for (const auto& [name, widget] : TextControls()) {
        if (qobject_cast<QLineEdit*>(widget) == nullptr) {
            Row(qPrintable(name), name);
        }
    }
}

// A button's caption within the style's contents rectangle, inside the bevel. A label's text
// whole (a label cuts what overflows it, at any edge) and within the panel it stands in.
void TestFonts::captionFitsItsControl() {
    QFETCH(QString, name);
    QWidget* control = Control(name);
    const QRect ink = InkOfText(control);
    QVERIFY2(!ink.isEmpty(), "nothing drawn");
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        const QRect area = CaptionArea(button);
        QVERIFY2(WellInside(ink, area),
                 qPrintable(QStringLiteral("ink %1 in %2").arg(Describe(ink), Describe(area))));
        return;
    }
    const QSize whole = FreeInk(TextOf(control), control->font(), control->layoutDirection());
    QVERIFY2(Whole(ink, whole), qPrintable(Shown(ink, whole)));
    const QRect panel = control->parentWidget()->contentsRect();
    const QRect inPanel = ink.translated(control->pos());
    QVERIFY2(panel.contains(inPanel),
             qPrintable(QStringLiteral("ink %1 in %2").arg(Describe(inPanel), Describe(panel))));
}

void TestFonts::faceDrawsEveryCharacter_data() {
    QTest::addColumn<QString>("name");
    for (const auto& [name, widget] : TextControls()) {
        Row(qPrintable(name), name);
    }
}

// Every control draws in its window's face, at the window's width whatever its own size, and
// each glyph comes from that face: none borrowed from a fallback face (another design, another
// baseline) and none missing.
void TestFonts::faceDrawsEveryCharacter() {
    QFETCH(QString, name);
    QWidget* control = Control(name);
    const QString text = TextOf(control);
    const QString face = QFontInfo(control->font()).family();
    QCOMPARE(face, QFontInfo(control->window()->font()).family());
    QCOMPARE(control->font().stretch(), control->window()->font().stretch());
    QTextLayout layout(text, control->font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    QVERIFY(!runs.isEmpty());
    for (const QGlyphRun& run : runs) {
        QCOMPARE(run.rawFont().familyName(), face);
        QVERIFY2(!run.glyphIndexes().contains(0), "a character without a glyph");
    }
}

int main(int argc, char* argv[]) {
    if (argc < 2 || FontSets().count(argv[1]) == 0) {
        std::fprintf(stderr, "usage: %s condensed|plain|wine-tahoma [Qt Test options]\n", argv[0]);
        return 2;
    }
    setName = argv[1];
    const QTemporaryDir scratch;
    if (!scratch.isValid() || !RestrictFontconfig(scratch.path(), FontSets().at(setName))) {
        return 1;
    }
    std::vector<char*> arguments(argv, argv + argc);
    arguments.erase(arguments.begin() + 1);
    calc::SetArithmeticEnvironment();
    Application application(TestRegionalSettings());
    TestFonts test;
    return QTest::qExec(&test, int(arguments.size()), arguments.data());
}

#include "fonts_test.moc"
