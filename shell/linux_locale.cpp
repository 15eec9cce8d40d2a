#include "shell/linux_locale.h"

#include "shell/date_pattern.h"

#include <vector>

namespace {

// The literal text standing between the first two letter runs, if both exist.
QString TextBetweenFirstFields(const std::vector<PatternToken>& tokens) {
    QString between;
    bool afterFirst = false;
    for (const PatternToken& token : tokens) {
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

// The clock's choices and the time separator, from a time pattern.
void ReadClock(QStringView pattern, LocaleChoices& choices) {
    const std::vector<PatternToken> time = TokenizePattern(pattern, u"hHmsza");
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
    if (hourAt < 0) {
        return;
    }
    QString hourToMinute;
    for (std::size_t i = std::size_t(hourAt) + 1; i < time.size(); ++i) {
        if (time[i].letter == u'm') {
            choices.timeSeparator = hourToMinute;
            return;
        }
        if (!time[i].letter.isNull()) {
            return;
        }
        hourToMinute += time[i].text;
    }
}

} // namespace

LinuxLocaleValues ValuesOfLocale(const QLocale& locale) {
    LinuxLocaleValues values;
    values.decimalPoint = locale.decimalPoint();
    // Qt's stand-in for the C locale's date ("d MMM yyyy") is an invention that does not fit the
    // stamp, so the C locale counts as one that gives none.
    if (locale.language() != QLocale::C) {
        values.shortDatePattern = locale.dateFormat(QLocale::ShortFormat);
    }
    // The short pattern is the one that states the clock plainly (hour, minute, marker); the
    // long ones add seconds and time zones in ways that differ from locale to locale.
    values.shortTimePattern = locale.timeFormat(QLocale::ShortFormat);
    values.amText = locale.amText();
    values.pmText = locale.pmText();
    for (std::size_t i = 0; i < 12; ++i) {
        values.names.shortMonths[i] = locale.monthName(int(i) + 1, QLocale::ShortFormat);
        values.names.longMonths[i] = locale.monthName(int(i) + 1, QLocale::LongFormat);
    }
    for (std::size_t i = 0; i < 7; ++i) {
        values.names.shortDays[i] = locale.dayName(int(i) + 1, QLocale::ShortFormat);
        values.names.longDays[i] = locale.dayName(int(i) + 1, QLocale::LongFormat);
    }
    return values;
}

LocaleChoices ChoicesOfLinuxLocale(const LinuxLocaleValues& values) {
    LocaleChoices choices;
    choices.decimalSeparator = values.decimalPoint;
    choices.shortDatePattern = values.shortDatePattern;
    choices.dateSeparator = TextBetweenFirstFields(
        TokenizePattern(values.shortDatePattern.isEmpty() ? RegionalSettings().shortDateFormat
                                                          : values.shortDatePattern,
                        u"dMy"));
    ReadClock(values.shortTimePattern, choices);
    choices.amText = values.amText;
    choices.pmText = values.pmText;
    choices.names = values.names;
    return choices;
}
