/*
 * Carries a locale's choices into the calc types, lets the code there decide or format, and
 * carries the result back. fromChoices goes from LocaleChoices through calc::RegionalChoices and a
 * calc::RegionalRecord to RegionalSettings; longTime and shortDate build a new record from the
 * settings on each call, so they follow the fields as they stand then. A field added to these
 * structs must also be added to the copying functions, or it keeps its default with no compile
 * error.
 */
#include "shell/regional_settings.h"

#include "calc/regional_record.h"

#include <QDate>
#include <QTime>

// The rules and the stamps are calc::RegionalRecord's, which the web page uses too; here they
// are only carried over to and from Qt's types.

namespace {

std::u16string Units(const QString& text) {
    return text.toStdU16String();
}

QString Text(const std::u16string& units) {
    return QString::fromStdU16String(units);
}

// N comes from the source array, so a list of names keeps its length and order; only To has to be
// spelled out, as nothing in the arguments gives it.
template <typename To, typename From, std::size_t N, typename Convert>
std::array<To, N> Converted(const std::array<From, N>& from, Convert convert) {
    std::array<To, N> to;
    for (std::size_t i = 0; i < N; ++i) {
        to[i] = convert(from[i]);
    }
    return to;
}

calc::CalendarNames NamesOf(const CalendarNames& names) {
    return {Converted<std::u16string>(names.shortMonths, Units),
            Converted<std::u16string>(names.longMonths, Units),
            Converted<std::u16string>(names.shortDays, Units),
            Converted<std::u16string>(names.longDays, Units)};
}

// The braces fill the members by position. Two lists of the same length, such as short and long
// months, would compile just as well if swapped.
CalendarNames NamesOf(const calc::CalendarNames& names) {
    return {Converted<QString>(names.shortMonths, Text), Converted<QString>(names.longMonths, Text),
            Converted<QString>(names.shortDays, Text), Converted<QString>(names.longDays, Text)};
}

// Applies no rule of its own: a field changed after fromChoices reaches the stamps as it is. Each
// call copies all 38 names.
calc::RegionalRecord RecordOf(const RegionalSettings& settings) {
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
    record.names = NamesOf(settings.names);
    return record;
}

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
    settings.names = NamesOf(record.names);
    return settings;
}

} // namespace

// Separators are still whole strings here, because their length decides whether they are taken:
// one of two characters must arrive with both.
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
    units.names = NamesOf(choices.names);
    return SettingsOf(calc::RegionalRecord::FromChoices(units));
}

// An invalid QTime gives -1 for each part, which is passed on unchecked.
QString RegionalSettings::longTime(const QTime& time) const {
    return Text(RecordOf(*this).LongTime(time.hour(), time.minute(), time.second()));
}

QString RegionalSettings::shortDate(const QDate& date) const {
    // QDate's own fields are Gregorian, which is what keeps a Persian or Arabic locale from
    // switching the stamp to its calendar.
    return Text(RecordOf(*this).ShortDate(date.year(), date.month(), date.day()));
}
