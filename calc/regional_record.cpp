/*
 * Turns stated regional choices into a complete record, then writes times and dates from it. A new
 * record holds the defaults, and a separator, pattern or day-half text replaces its default only
 * when it passes the checks, so the writers have no fallbacks of their own. The time is joined
 * from fixed pieces, while the date is built by walking the tokens of a pattern.
 */
#include "calc/regional_record.h"

#include "calc/date_pattern.h"

#include <cstddef>

namespace calc {

namespace {

// Counts UTF-16 units, so a character outside the basic plane has size 2 and gives the fallback.
char16_t SingleCharacterOr(const std::u16string& text, char16_t fallback) {
    return text.size() == 1 ? text.front() : fallback;
}

std::u16string Number(int value) {
    std::u16string text;
    // Negating in unsigned arithmetic also gives the magnitude of the smallest int, which has no
    // positive int counterpart.
    unsigned magnitude =
        value < 0 ? 0U - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    // The body runs once even for 0, which gives "0" rather than an empty text.
    do {
        text.insert(text.begin(), static_cast<char16_t>(u'0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) {
        text.insert(text.begin(), u'-');
    }
    return text;
}

// `value` with leading zeros to `width` characters, a minus sign before the zeros.
std::u16string Padded(int value, std::size_t width) {
    if (value < 0) {
        // The sign takes one place of the width: -5 at width 3 becomes "-05".
        return u'-' + Padded(-value, width > 1 ? width - 1 : 1);
    }
    std::u16string text = Number(value);
    if (text.size() < width) {
        text.insert(0, width - text.size(), u'0');
    }
    return text;
}

// Monday 1 to Sunday 7 of a day of the proleptic Gregorian calendar.
int DayOfWeek(int year, int month, int day) {
    static constexpr int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the year before, so a leap day affects only the dates after
    // it.
    const int y = month < 3 ? year - 1 : year;
    // Rounds down for negative years, where plain division would round toward zero: -1 gives -1,
    // not 0.
    const int floorDiv4 = y >= 0 ? y / 4 : -((-y + 3) / 4);
    const int floorDiv100 = y >= 0 ? y / 100 : -((-y + 99) / 100);
    const int floorDiv400 = y >= 0 ? y / 400 : -((-y + 399) / 400);
    // For 1 March 2024: 2024 + 506 - 20 + 5 + 2 + 1 = 2518, and 2518 % 7 = 5, Friday.
    int sunday0 = (y + floorDiv4 - floorDiv100 + floorDiv400 + offsets[month - 1] + day) % 7;
    if (sunday0 < 0) {
        sunday0 += 7;
    }
    return sunday0 == 0 ? 7 : sunday0;
}

} // namespace

RegionalRecord RegionalRecord::FromChoices(const RegionalChoices& choices) {
    RegionalRecord record;
    // Number texts are read and written with one separator character; a locale that asks for a
    // longer one gets the invariant "." instead of a separator no field text could match.
    record.number.decimalSeparator = SingleCharacterOr(choices.decimalSeparator, u'.');
    record.dateSeparator = SingleCharacterOr(choices.dateSeparator, u'/');
    record.timeSeparator = SingleCharacterOr(choices.timeSeparator, u':');
    if (!choices.shortDatePattern.empty()) {
        record.shortDateFormat = choices.shortDatePattern;
    }
    record.hourLeadingZero = choices.hourLeadingZero;
    record.twelveHourClock = choices.twelveHourClock;
    record.markerBeforeTime = choices.markerBeforeTime;
    if (!choices.amText.empty()) {
        record.amText = choices.amText;
    }
    if (!choices.pmText.empty()) {
        record.pmText = choices.pmText;
    }
    // Names are taken as given; an empty one stays empty in the date.
    record.names = choices.names;
    return record;
}

std::u16string RegionalRecord::LongTime(int hour, int minute, int second) const {
    int shown = hour;
    if (twelveHourClock) {
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        shown %= 12;
        if (shown == 0) {
            shown = 12;
        }
    }
    std::u16string text = hourLeadingZero ? Padded(shown, 2) : Number(shown);
    text += timeSeparator;
    text += Padded(minute, 2);
    text += timeSeparator;
    text += Padded(second, 2);
    if (twelveHourClock) {
        // Tests the original hour, since the shown one no longer tells morning from afternoon.
        const std::u16string& marker = hour < 12 ? amText : pmText;
        text = markerBeforeTime ? marker + u' ' + text : text + u' ' + marker;
    }
    return text;
}

std::u16string RegionalRecord::ShortDate(int year, int month, int day) const {
    // An unquoted "/" stands for the record's date separator, as in the default "M/d/yy"; a
    // quoted one is text.
    std::u16string text;
    for (const PatternToken& token : TokenizePattern(shortDateFormat, u"dMy/")) {
        const std::size_t n = token.count;
        if (token.letter == u'/') {
            text.append(n, dateSeparator);
        } else if (token.letter == u'd') {
            // The name arrays start at Monday, so days 1 to 7 become indexes 0 to 6.
            const auto weekday = static_cast<std::size_t>(DayOfWeek(year, month, day) - 1);
            text += n == 1   ? Number(day)
                    : n == 2 ? Padded(day, 2)
                    : n == 3 ? names.shortDays[weekday]
                             : names.longDays[weekday];
        } else if (token.letter == u'M') {
            const auto index = static_cast<std::size_t>(month - 1);
            text += n == 1   ? Number(month)
                    : n == 2 ? Padded(month, 2)
                    : n == 3 ? names.shortMonths[index]
                             : names.longMonths[index];
        } else if (token.letter == u'y') {
            // For 2005, y gives "5", yy "05" and any longer run "2005".
            text += n == 1 ? Number(year % 100) : n == 2 ? Padded(year % 100, 2) : Padded(year, 4);
        } else {
            text += token.text;
        }
    }
    return text;
}

} // namespace calc
