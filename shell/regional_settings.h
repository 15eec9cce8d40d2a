#pragma once

#include "calc/number_format.h"

#include <QChar>
#include <QString>
#include <array>

class QDate;
class QTime;

// The names a date pattern's ddd, dddd, MMM and MMMM write, from January and from Monday.
struct CalendarNames {
    std::array<QString, 12> shortMonths;
    std::array<QString, 12> longMonths;
    std::array<QString, 7> shortDays;
    std::array<QString, 7> longDays;
};

// What a system states about its regional conventions, before the program's own rules (one
// character or the default, a pattern or the default) are applied. Each system fills it its own
// way: Linux from a locale's patterns (linux_locale.h), Windows from the values of the user's
// locale (windows_locale.h).
struct LocaleChoices {
    QString decimalSeparator;
    QString dateSeparator;
    QString timeSeparator;
    QString shortDatePattern; // in the syntax of RegionalSettings::shortDateFormat
    bool hourLeadingZero = false;
    bool twelveHourClock = true;
    bool markerBeforeTime = false;
    QString amText;
    QString pmText;
    CalendarNames names;
};

// The regional settings record of the run: one instance, filled at start-up and again whenever
// the system announces that its settings changed. Number texts, the time stamp and the date stamp
// read it at the moment they are made, so a change affects what is shown from then on and never
// rewrites a text already on screen.
//
// Dates and times are always written in the Gregorian calendar with the digits 0 to 9, whatever
// calendar and digits the locale itself would use; only its patterns, separators and names count.
struct RegionalSettings {
    calc::NumberFormat number;

    QChar dateSeparator = u'/';
    QChar timeSeparator = u':';
    // A date pattern: d, dd, ddd, dddd, M, MM, MMM, MMMM, y (the year in two digits at most, with
    // no leading zero), yy, yyyy, / (the date separator), quoted text ('' for a quote).
    QString shortDateFormat = QStringLiteral("M/d/yy");

    // The long time format is assembled from these choices rather than read as a pattern: hours,
    // minutes and seconds joined by the time separator, with a day-half marker on a 12-hour clock.
    bool hourLeadingZero = false;
    bool twelveHourClock = true;
    bool markerBeforeTime = false;
    QString amText = QStringLiteral("am");
    QString pmText = QStringLiteral("pm");

    CalendarNames names;

    // The program's rules, the same on every system: a separator of exactly one character is
    // taken, any other gives the default; an empty pattern or day-half text gives the default.
    static RegionalSettings fromChoices(const LocaleChoices& choices);

    QString longTime(const QTime& time) const;
    QString shortDate(const QDate& date) const;
};
