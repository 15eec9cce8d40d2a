#include "ui/interface_font.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRawFont>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

namespace {

constexpr int designPixelSize = 11;
constexpr int designLineHeight = 13;
// Narrower than this the Persian letters crowd into each other; a face that needs more is left
// at this and the longest lines are cut.
constexpr int narrowestStretch = 70;

// In order of preference. Tahoma is the design's own face. DejaVu Sans Condensed has the same
// 13-pixel line at this size, Persian captions within a few pixels of their designed widths, and
// Latin, Greek and Persian in one face with the Persian letters joined; plain DejaVu Sans is the
// same design about a tenth wider. Only installed families are ever named: asking fontconfig to
// match a missing family costs a noticeable share of the start-up.
QStringList InstalledCandidates() {
    const QStringList installed = QFontDatabase::families();
    QStringList candidates;
    for (const QString& family : {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"),
                                  QStringLiteral("DejaVu Sans")}) {
        if (installed.contains(family)) {
            candidates.append(family);
        }
    }
    return candidates;
}

QFont AtSize(QFont font, int pixelSize) {
    font.setPixelSize(pixelSize);
    return font;
}

QFont AtDesignSize(const QString& family) {
    return AtSize(QFont(family), designPixelSize);
}

// The madda of «آ» and the dots below the line need the design's line: a face with a lower one
// cuts them off at the top and bottom of every label sized to it.
bool KeepsTheLine(const QFont& face) {
    return QFontMetrics(face).height() >= designLineHeight;
}

// QFontMetrics::inFontUcs4 would also count the characters Qt borrows from a fallback face, and
// those are drawn in another design, on another baseline.
bool DrawsItself(const QFont& face, const QList<ShownLine>& lines) {
    const QRawFont raw = QRawFont::fromFont(face);
    for (const ShownLine& line : lines) {
        for (const char32_t c : line.text.toUcs4()) {
            if (!raw.supportsCharacter(c)) {
                return false;
            }
        }
    }
    return true;
}

bool Fits(const QFont& face, const QList<ShownLine>& lines) {
    if (!KeepsTheLine(face)) {
        return false;
    }
    for (const ShownLine& line : lines) {
        const QFontMetrics metrics(AtSize(face, line.pixelSize));
        if (metrics.horizontalAdvance(line.text) > line.room) {
            return false;
        }
    }
    return true;
}

QFont Stretched(QFont face, int stretch) {
    face.setStretch(stretch);
    return face;
}

// Qt's FreeType engine draws a stretched face with a narrower horizontal pixel size, so at 11
// pixels only a few widths exist between 70 and 100; the widths shrink with the stretch, and
// halving the range finds the widest that fits in a handful of measurements. A stretch is
// relative to the normal width, not to the face's own: a condensed face asked for 100 is widened.
QFont FittedWidth(const QFont& face, const QList<ShownLine>& lines) {
    if (Fits(face, lines)) {
        return face;
    }
    int fitting = narrowestStretch;
    int tooWide = face.stretch() == QFont::AnyStretch ? 100 : face.stretch();
    while (tooWide - fitting > 1) {
        const int middle = (fitting + tooWide) / 2;
        if (Fits(Stretched(face, middle), lines)) {
            fitting = middle;
        } else {
            tooWide = middle;
        }
    }
    return Stretched(face, fitting);
}

// QLineEdit keeps two pixels inside its contents on either side and a pixel for the cursor; a
// longer text scrolls, and the field shows only part of it.
int FieldRoom(const QLineEdit* edit) {
    const QStyle* style = edit->style();
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth =
        edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = style->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                               .marginsRemoved(edit->textMargins());
    return contents.width() - 2 * 2 - 1;
}

// The style's own margins around a caption, as it asks for them when it sizes a button.
int ButtonRoom(const QAbstractButton* button) {
    const QStyle* style = button->style();
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    return style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width() -
           2 * style->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
}

// The windows' labels are sized to their text: one may grow as far as the panel it stands in,
// from the edge its reading order starts at.
int LabelRoom(const QLabel* label) {
    const QRect panel = label->parentWidget()->contentsRect();
    const QRect box = label->geometry();
    const Qt::Alignment side =
        QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    return side.testFlag(Qt::AlignRight) ? box.right() - panel.left() + 1
                                         : panel.right() - box.left() + 1;
}

} // namespace

QFont FirstGuessFont() {
    // The family only: a QFont kept to the end of the program would outlive the font cache.
    static const QString family = [] {
        const QStringList candidates = InstalledCandidates();
        for (const QString& candidate : candidates) {
            if (KeepsTheLine(AtDesignSize(candidate))) {
                return candidate;
            }
        }
        return candidates.value(0);
    }();
    return AtDesignSize(family);
}

QList<ShownLine> ShownLines(const QWidget* window) {
    QList<ShownLine> lines;
    const auto add = [&lines](const QWidget* control, const QString& text, int room) {
        if (!text.isEmpty()) {
            lines.append({text, room, control->font().pixelSize()});
        }
    };
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
            add(edit, edit->text(), FieldRoom(edit));
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            add(button, button->text(), ButtonRoom(button));
        } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
            add(label, label->text(), LabelRoom(label));
        }
    }
    return lines;
}

QFont FittedFont(const QFont& guess, const QList<ShownLine>& lines) {
    QStringList families = InstalledCandidates();
    families.removeAll(guess.family());
    families.prepend(guess.family());
    for (const QString& family : families) {
        const QFont face = family == guess.family() ? guess : AtDesignSize(family);
        if (!family.isEmpty() && KeepsTheLine(face) && DrawsItself(face, lines)) {
            return FittedWidth(face, lines);
        }
    }
    // Nothing installed draws everything: the guess, at least within its controls.
    return FittedWidth(guess, lines);
}
