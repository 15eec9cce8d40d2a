#pragma once

// Reading text off the pixels a window draws: which pixels are ink, where the ink lies, and what
// a text looks like drawn on its own, to find it again in a control's picture.

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>

// Ink: a pixel darker than `lightest` grey, on a light background. The default takes black text
// and its antialiased stems but not the fringes.
inline bool Inked(const QImage& image, int x, int y, int lightest = 160) {
    return qGray(image.pixel(x, y)) < lightest;
}

// The smallest rectangle that holds all of the image's ink; empty when there is none.
inline QRect InkBounds(const QImage& image, int lightest = 160) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (Inked(image, x, y, lightest)) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

// `text` drawn on its own in `font`, black on white, read in `direction`, its baseline on a whole
// pixel as the controls place theirs, with room all round for ink beyond its line and advance.
inline QImage DrawnAlone(const QString& text, const QFont& font,
                         Qt::LayoutDirection direction = Qt::LeftToRight) {
    constexpr int room = 20;
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 2 * room, metrics.height() + 2 * room,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.setLayoutDirection(direction);
    painter.drawText(QPoint(room, room + metrics.ascent()), text);
    painter.end();
    return image;
}

// The same, cropped to its ink: the piece to look for in a picture.
inline QImage PieceOf(const QString& text, const QFont& font,
                      Qt::LayoutDirection direction = Qt::LeftToRight) {
    const QImage image = DrawnAlone(text, font, direction);
    return image.copy(InkBounds(image));
}

// Whether `piece` stands in `image` with its top left corner at `at`. The same text in the same
// fully hinted font leaves the same ink; the slack allows for antialiasing at the edges, far less
// than another text would differ by.
inline bool DrawnAt(const QImage& image, const QImage& piece, QPoint at) {
    if (at.x() < 0 || at.y() < 0 || at.x() + piece.width() > image.width() ||
        at.y() + piece.height() > image.height()) {
        return false;
    }
    const int slack = piece.width() * piece.height() / 50 + 1;
    int differing = 0;
    for (int y = 0; y < piece.height() && differing <= slack; ++y) {
        for (int x = 0; x < piece.width(); ++x) {
            differing += Inked(image, at.x() + x, at.y() + y) != Inked(piece, x, y) ? 1 : 0;
        }
    }
    return differing <= slack;
}
