#include "shell/regional_settings.h"

#include <QDate>
#include <QTime>
#include <vector>

namespace {

// One piece of a QLocale date or time pattern: a run of one pattern letter, or literal text
// (quoted text already unquoted).
struct Token {
    QChar letter; // null for literal text
    qsizetype count = 0;
    QString text;
};

// Splits a pattern into letter runs and literal text. `letters` are the pattern letters of the
// kind at hand; any other character, and anything between single quotes, is literal. A day-half
// marker is written "AP", "ap", "A" or "a" and comes out as one 'a' token.
std::vector<Token> Tokenize(QStringView pattern, QStringView letters) {
    std::vector<Token> tokens;
    const auto literal = [&tokens](QChar c) {
        if (tokens.empty() || !tokens.back().letter.isNull()) {
            tokens.push_back({});
        }
        tokens.back().text += c;
    };
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == u'\'') {
            ++i;
            if (i < pattern.size() && pattern[i] == u'\'') {
                literal(pattern[i++]); // '' outside quotes is one quote
                continue;
            }
            while (i < pattern.size()) {
                if (pattern[i] == u'\'') {
                    if (i + 1 < pattern.size() && pattern[i + 1] == u'\'') {
                        literal(pattern[i]);
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                literal(pattern[i++]);
            }
        } else if ((c == u'a' || c == u'A') && letters.contains(u'a')) {
            tokens.push_back({QChar(u'a'), 1, {}});
            i += i + 1 < pattern.size() && (pattern[i + 1] == u'p' || pattern[i + 1] == u'P') ? 2
                                                                                              : 1;
        } else if (letters.contains(c)) {
            qsizetype run = 1;
            while (i + run < pattern.size() && pattern[i + run] == c) {
                ++run;
            }
            tokens.push_back({c, run, {}});
            i += run;
        } else {
            literal(c);
            ++i;
        }
    }
    return tokens;
}

// The literal text standing between the first two letter runs, if both exist.
QString TextBetweenFirstFields(const std::vector<Token>& tokens) {
    QString between;
    bool afterFirst = false;
    for (const Token& token : tokens) {
        if (!token.letter.isNull()) {
            if (afterFirst) {
                return between;
            }
            afterFirst = true;
        } else if (afterFirst) {
            between += token.text;
        }
    }
    return {};
}

QChar SingleCharacterOr(const QString& text, QChar fallback) {
    return text.size() == 1 ? text.front() : fallback;
}

QString TwoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QChar(u'0'));
}

} // namespace

LocaleFacts LocaleFacts::of(const QLocale& locale) {
    LocaleFacts facts;
    facts.decimalPoint = locale.decimalPoint();
    // The C locale has no date conventions of its own; Qt's stand-in for it ("d MMM yyyy") is
    // an invention that does not fit the stamp, so it counts as a locale that gives none.
    if (locale.language() != QLocale::C) {
        facts.shortDatePattern = locale.dateFormat(QLocale::ShortFormat);
    }
    facts.shortTimePattern = locale.timeFormat(QLocale::ShortFormat);
    facts.amText = locale.amText();
    facts.pmText = locale.pmText();
    for (std::size_t i = 0; i < 12; ++i) {
        facts.shortMonthNames[i] = locale.monthName(int(i) + 1, QLocale::ShortFormat);
        facts.longMonthNames[i] = locale.monthName(int(i) + 1, QLocale::LongFormat);
    }
    for (std::size_t i = 0; i < 7; ++i) {
        facts.shortDayNames[i] = locale.dayName(int(i) + 1, QLocale::ShortFormat);
        facts.longDayNames[i] = locale.dayName(int(i) + 1, QLocale::LongFormat);
    }
    return facts;
}

RegionalSettings RegionalSettings::fromChoices(const LocaleChoices& choices) {
    RegionalSettings settings;
    // Number texts are read and written with one separator character; a locale that asks for a
    // longer one gets the invariant "." instead of a separator no field text could match.
    settings.number.decimalSeparator = SingleCharacterOr(choices.decimalSeparator, u'.').unicode();
    settings.dateSeparator = SingleCharacterOr(choices.dateSeparator, u'/');
    settings.timeSeparator = SingleCharacterOr(choices.timeSeparator, u':');
    if (!choices.shortDatePattern.isEmpty()) {
        settings.shortDateFormat = choices.shortDatePattern;
    }
    settings.hourLeadingZero = choices.hourLeadingZero;
    settings.twelveHourClock = choices.twelveHourClock;
    settings.markerBeforeTime = choices.markerBeforeTime;
    if (!choices.amText.isEmpty()) {
        settings.amText = choices.amText;
    }
    if (!choices.pmText.isEmpty()) {
        settings.pmText = choices.pmText;
    }
    settings.shortMonthNames = choices.shortMonthNames;
    settings.longMonthNames = choices.longMonthNames;
    settings.shortDayNames = choices.shortDayNames;
    settings.longDayNames = choices.longDayNames;
    return settings;
}

RegionalSettings RegionalSettings::fromFacts(const LocaleFacts& facts) {
    // A locale on Linux states its separators only inside its patterns: the date separator is
    // what stands between the first two fields of the short date, the time separator what stands
    // between the hour and the minute.
    LocaleChoices choices;
    choices.decimalSeparator = facts.decimalPoint;
    choices.shortDatePattern = facts.shortDatePattern;
    choices.dateSeparator = TextBetweenFirstFields(Tokenize(facts.shortDatePattern.isEmpty()
                                                                ? RegionalSettings().shortDateFormat
                                                                : facts.shortDatePattern,
                                                            u"dMy"));

    // The short pattern is the one that states the clock plainly (hour, minute, marker); the
    // long ones add seconds and time zones in ways that differ from locale to locale.
    const std::vector<Token> time = Tokenize(facts.shortTimePattern, u"hHmsza");
    qsizetype hourAt = -1;
    qsizetype markerAt = -1;
    for (qsizetype i = 0; i < qsizetype(time.size()); ++i) {
        const QChar letter = time[std::size_t(i)].letter;
        if ((letter == u'h' || letter == u'H') && hourAt < 0) {
            hourAt = i;
            choices.hourLeadingZero = time[std::size_t(i)].count >= 2;
        } else if (letter == u'a' && markerAt < 0) {
            markerAt = i;
        }
    }
    choices.twelveHourClock = markerAt >= 0;
    choices.markerBeforeTime = markerAt >= 0 && hourAt >= 0 && markerAt < hourAt;
    if (hourAt >= 0) {
        QString hourToMinute;
        for (std::size_t i = std::size_t(hourAt) + 1; i < time.size(); ++i) {
            if (time[i].letter == u'm') {
                choices.timeSeparator = hourToMinute;
                break;
            }
            if (!time[i].letter.isNull()) {
                break;
            }
            hourToMinute += time[i].text;
        }
    }

    choices.amText = facts.amText;
    choices.pmText = facts.pmText;
    choices.shortMonthNames = facts.shortMonthNames;
    choices.longMonthNames = facts.longMonthNames;
    choices.shortDayNames = facts.shortDayNames;
    choices.longDayNames = facts.longDayNames;
    return fromChoices(choices);
}

QString RegionalSettings::longTime(const QTime& time) const {
    int hour = time.hour();
    if (twelveHourClock) {
        hour %= 12;
        if (hour == 0) {
            hour = 12;
        }
    }
    QString text = hourLeadingZero ? TwoDigits(hour) : QString::number(hour);
    text += timeSeparator + TwoDigits(time.minute()) + timeSeparator + TwoDigits(time.second());
    if (twelveHourClock) {
        const QString& marker = time.hour() < 12 ? amText : pmText;
        text = markerBeforeTime ? marker + u' ' + text : text + u' ' + marker;
    }
    return text;
}

QString RegionalSettings::shortDate(const QDate& date) const {
    // QDate's own fields are Gregorian, and QString::number writes ASCII digits, which is what
    // keeps a Persian or Arabic locale from switching the stamp to its calendar or its digits.
    // An unquoted "/" stands for the record's date separator, as in the default "M/d/yy"; a
    // quoted one is text.
    QString text;
    for (const Token& token : Tokenize(shortDateFormat, u"dMy/")) {
        const qsizetype n = token.count;
        if (token.letter == u'/') {
            text += QString(n, dateSeparator);
        } else if (token.letter == u'd') {
            const std::size_t weekday = std::size_t(date.dayOfWeek() - 1);
            text += n == 1   ? QString::number(date.day())
                    : n == 2 ? TwoDigits(date.day())
                    : n == 3 ? shortDayNames[weekday]
                             : longDayNames[weekday];
        } else if (token.letter == u'M') {
            const std::size_t month = std::size_t(date.month() - 1);
            text += n == 1   ? QString::number(date.month())
                    : n == 2 ? TwoDigits(date.month())
                    : n == 3 ? shortMonthNames[month]
                             : longMonthNames[month];
        } else if (token.letter == u'y') {
            text += n == 1   ? QString::number(date.year() % 100)
                    : n == 2 ? TwoDigits(date.year() % 100)
                             : QStringLiteral("%1").arg(date.year(), 4, 10, QChar(u'0'));
        } else {
            text += token.text;
        }
    }
    return text;
}
