#include "shell/regional_settings.h"

#include "shell/date_pattern.h"

#include <QDate>
#include <QTime>

namespace {

QChar SingleCharacterOr(const QString& text, QChar fallback) {
    return text.size() == 1 ? text.front() : fallback;
}

QString TwoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QChar(u'0'));
}

} // namespace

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
    settings.names = choices.names;
    return settings;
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
    for (const PatternToken& token : TokenizePattern(shortDateFormat, u"dMy/")) {
        const qsizetype n = token.count;
        if (token.letter == u'/') {
            text += QString(n, dateSeparator);
        } else if (token.letter == u'd') {
            const std::size_t weekday = std::size_t(date.dayOfWeek() - 1);
            text += n == 1   ? QString::number(date.day())
                    : n == 2 ? TwoDigits(date.day())
                    : n == 3 ? names.shortDays[weekday]
                             : names.longDays[weekday];
        } else if (token.letter == u'M') {
            const std::size_t month = std::size_t(date.month() - 1);
            text += n == 1   ? QString::number(date.month())
                    : n == 2 ? TwoDigits(date.month())
                    : n == 3 ? names.shortMonths[month]
                             : names.longMonths[month];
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
