#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <vector>

// One piece of a date or time pattern in QLocale's syntax, which the record's short date shares: a
// run of one pattern letter, or literal text (quoted text already unquoted).
struct PatternToken {
    QChar letter; // null for literal text
    qsizetype count = 0;
    QString text;
};

// Splits a pattern into letter runs and literal text by calc::TokenizePattern, the web page's
// tokenizer too. `letters` are the pattern letters of the kind at hand; any other character, and
// anything between single quotes, is literal ('' is one quote). A day-half marker is written
// "AP", "ap", "A" or "a" and comes out as one 'a' token.
std::vector<PatternToken> TokenizePattern(QStringView pattern, QStringView letters);
