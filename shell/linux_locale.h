#pragma once

#include "shell/regional_settings.h"

#include <QLocale>
#include <QString>

// What a locale states about itself on Linux, as Qt hands it over from the locale's data: raw
// texts, before the program's rules are applied. Kept apart from the reading (and from QLocale)
// so that what the program makes of them can be exercised with values no installed locale has
// (a decimal separator of two characters, a locale without AM/PM texts).
struct LinuxLocaleValues {
    QString decimalPoint;
    QString shortDatePattern; // QLocale date-format syntax
    QString shortTimePattern; // QLocale time-format syntax
    QString amText;
    QString pmText;
    CalendarNames names;
};

// The values of `locale`. The C locale has no date conventions of its own: it gives no short
// date pattern.
LinuxLocaleValues ValuesOfLocale(const QLocale& locale);

// What the values state, for RegionalSettings::fromChoices. A locale on Linux states its
// separators only inside its patterns: the date separator is what stands between the first two
// fields of the short date (the default pattern's when it gives none), the time separator what
// stands between the hour and the minute; the clock's choices come from the short time pattern.
LocaleChoices ChoicesOfLinuxLocale(const LinuxLocaleValues& values);

// The record for `locale`, as Linux fills it.
inline RegionalSettings RegionalSettingsOfLocale(const QLocale& locale) {
    return RegionalSettings::fromChoices(ChoicesOfLinuxLocale(ValuesOfLocale(locale)));
}
