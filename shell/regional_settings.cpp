#include "shell/regional_settings.h"

#include "calc/date_pattern.h"
#include "calc/regional_record.h"

#include <QDate>
#include <QTime>
#include <vector>

namespace {

std::u16string Units(const QString& text) {
    return text.toStdU16String();
}

QString Text(const std::u16string& units) {
    return QString::fromStdU16String(units);
}

template <std::size_t N>
std::array<std::u16string, N> UnitsOf(const std::array<QString, N>& texts) {
    std::array<std::u16string, N> units;
    for (std::size_t i = 0; i < N; ++i) {
        units[i] = Units(texts[i]);
    }
    return units;
}

template <std::size_t N>
std::array<QString, N> TextsOf(const std::array<std::u16string, N>& units) {
    std::array<QString, N> texts;
    for (std::size_t i = 0; i < N; ++i) {
        texts[i] = Text(units[i]);
    }
    return texts;
}

// The record as calc/ keeps it, whose rules and stamps the web page shares.
calc::RegionalRecord Record(const RegionalSettings& settings) {
    calc::RegionalRecord record;
    record.number = settings.number;
    record.dateSeparator = settings.dateSeparator.unicode();
    record.timeSeparator = settings.timeSeparator.unicode();
    record.shortDateFormat = Units(settings.shortDateFormat);
    record.hourLeadingZero = settings.hourLeadingZero;
    record.twelveHourClock = settings.twelveHourClock;
    record.markerBeforeTime = settings.markerBeforeTime;
    record.amText = Units(settings.amText);
    record.pmText = Units(settings.pmText);
    record.shortMonthNames = UnitsOf(settings.shortMonthNames);
    record.longMonthNames = UnitsOf(settings.longMonthNames);
    record.shortDayNames = UnitsOf(settings.shortDayNames);
    record.longDayNames = UnitsOf(settings.longDayNames);
    return record;
}

// The record as the desktop keeps it, in Qt's types.
RegionalSettings SettingsOf(const calc::RegionalRecord& record) {
    RegionalSettings settings;
    settings.number = record.number;
    settings.dateSeparator = QChar(record.dateSeparator);
    settings.timeSeparator = QChar(record.timeSeparator);
    settings.shortDateFormat = Text(record.shortDateFormat);
    settings.hourLeadingZero = record.hourLeadingZero;
    settings.twelveHourClock = record.twelveHourClock;
    settings.markerBeforeTime = record.markerBeforeTime;
    settings.amText = Text(record.amText);
    settings.pmText = Text(record.pmText);
    settings.shortMonthNames = TextsOf(record.shortMonthNames);
    settings.longMonthNames = TextsOf(record.longMonthNames);
    settings.shortDayNames = TextsOf(record.shortDayNames);
    settings.longDayNames = TextsOf(record.longDayNames);
    return settings;
}

// The literal text standing between the first two letter runs, if both exist.
QString TextBetweenFirstFields(const std::vector<calc::PatternToken>& tokens) {
    QString between;
    bool afterFirst = false;
    for (const calc::PatternToken& token : tokens) {
        if (token.letter != 0) {
            if (afterFirst) {
                return between;
            }
            afterFirst = true;
        } else if (afterFirst) {
            between += Text(token.text);
        }
    }
    return {};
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
    calc::RegionalChoices units;
    units.decimalSeparator = Units(choices.decimalSeparator);
    units.dateSeparator = Units(choices.dateSeparator);
    units.timeSeparator = Units(choices.timeSeparator);
    units.shortDatePattern = Units(choices.shortDatePattern);
    units.hourLeadingZero = choices.hourLeadingZero;
    units.twelveHourClock = choices.twelveHourClock;
    units.markerBeforeTime = choices.markerBeforeTime;
    units.amText = Units(choices.amText);
    units.pmText = Units(choices.pmText);
    units.shortMonthNames = UnitsOf(choices.shortMonthNames);
    units.longMonthNames = UnitsOf(choices.longMonthNames);
    units.shortDayNames = UnitsOf(choices.shortDayNames);
    units.longDayNames = UnitsOf(choices.longDayNames);
    return SettingsOf(calc::RegionalRecord::FromChoices(units));
}

RegionalSettings RegionalSettings::fromFacts(const LocaleFacts& facts) {
    // A locale on Linux states its separators only inside its patterns: the date separator is
    // what stands between the first two fields of the short date, the time separator what stands
    // between the hour and the minute.
    LocaleChoices choices;
    choices.decimalSeparator = facts.decimalPoint;
    choices.shortDatePattern = facts.shortDatePattern;
    choices.dateSeparator = TextBetweenFirstFields(calc::TokenizePattern(
        Units(facts.shortDatePattern.isEmpty() ? RegionalSettings().shortDateFormat
                                               : facts.shortDatePattern),
        u"dMy"));

    // The short pattern is the one that states the clock plainly (hour, minute, marker); the
    // long ones add seconds and time zones in ways that differ from locale to locale.
    const std::vector<calc::PatternToken> time =
        calc::TokenizePattern(Units(facts.shortTimePattern), u"hHmsza");
    qsizetype hourAt = -1;
    qsizetype markerAt = -1;
    for (qsizetype i = 0; i < qsizetype(time.size()); ++i) {
        const char16_t letter = time[std::size_t(i)].letter;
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
            if (time[i].letter != 0) {
                break;
            }
            hourToMinute += Text(time[i].text);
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
    return Text(Record(*this).LongTime(time.hour(), time.minute(), time.second()));
}

QString RegionalSettings::shortDate(const QDate& date) const {
    // QDate's own fields are Gregorian, which is what keeps a Persian or Arabic locale from
    // switching the stamp to its calendar.
    return Text(Record(*this).ShortDate(date.year(), date.month(), date.day()));
}
