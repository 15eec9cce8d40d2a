#pragma once

#include "calc/number_format.h"

#include <QChar>
#include <QLocale>
#include <QString>
#include <array>

class QDate;
class QTime;

// What a locale tells about itself, as raw texts, before the program's rules are applied. Kept
// apart from QLocale so that the rules can be exercised with values no installed locale has (a
// decimal separator of two characters, a locale without AM/PM texts).
struct LocaleFacts {
    QString decimalPoint;
    QString shortDatePattern; // QLocale date-format syntax
    QString shortTimePattern; // QLocale time-format syntax
    QString amText;
    QString pmText;
    std::array<QString, 12> shortMonthNames;
    std::array<QString, 12> longMonthNames;
    std::array<QString, 7> shortDayNames; // Monday first, as QLocale counts
    std::array<QString, 7> longDayNames;

    static LocaleFacts of(const QLocale& locale);
};

// What a system states about its regional conventions, before the program's own rules (one
// character or the default, a pattern or the default) are applied. Each system fills it its own
// way: Linux from a locale's patterns (LocaleFacts), Windows from the values of the user's locale.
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
    std::array<QString, 12> shortMonthNames;
    std::array<QString, 12> longMonthNames;
    std::array<QString, 7> shortDayNames; // Monday first
    std::array<QString, 7> longDayNames;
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

    std::array<QString, 12> shortMonthNames;
    std::array<QString, 12> longMonthNames;
    std::array<QString, 7> shortDayNames;
    std::array<QString, 7> longDayNames;

    // The program's rules, the same on every system: a separator of exactly one character is
    // taken, any other gives the default; an empty pattern or day-half text gives the default.
    static RegionalSettings fromChoices(const LocaleChoices& choices);
    static RegionalSettings fromFacts(const LocaleFacts& facts);
    static RegionalSettings fromLocale(const QLocale& locale) {
        return fromFacts(LocaleFacts::of(locale));
    }

    QString longTime(const QTime& time) const;
    QString shortDate(const QDate& date) const;
};
