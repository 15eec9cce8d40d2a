// The regional record's rules and stamps for JavaScript: the page reads the browser's
// conventions from Intl and has the record built and the stamps written by the desktop's own
// rules (calc/regional_record.h). A record crosses the boundary as a list of texts, each as
// two units of length (low, high) and its units, in the order of the functions below; core.mjs
// packs and unpacks them.

#include "calc/regional_record.h"
#include "web/core/answer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

class FieldReader {
public:
    FieldReader(const char16_t* packed, std::uint32_t length) : rest_(packed, length) {}

    std::u16string text() {
        if (rest_.size() < 2) {
            return {};
        }
        const std::size_t length = rest_[0] | (std::size_t(rest_[1]) << 16);
        const std::u16string field(rest_.substr(2, length));
        rest_.remove_prefix(std::min(rest_.size(), 2 + length));
        return field;
    }
    bool flag() { return text() == u"1"; }
    template <std::size_t N> std::array<std::u16string, N> texts() {
        std::array<std::u16string, N> fields;
        for (std::u16string& field : fields) {
            field = text();
        }
        return fields;
    }

private:
    std::u16string_view rest_;
};

class FieldWriter {
public:
    void text(std::u16string_view field) {
        packed_ += static_cast<char16_t>(field.size() & 0xFFFF);
        packed_ += static_cast<char16_t>(field.size() >> 16);
        packed_ += field;
    }
    void flag(bool value) { text(value ? u"1" : u"0"); }
    template <std::size_t N> void texts(const std::array<std::u16string, N>& fields) {
        for (const std::u16string& field : fields) {
            text(field);
        }
    }
    const std::u16string& packed() const { return packed_; }

private:
    std::u16string packed_;
};

// The long time format described by the record's choices, in the notation of Windows' own
// setting ("h", "hh", "H", "HH", "mm", "ss", "tt" for the day-half text), for showing, never for
// writing a time: LongTime builds the text from the choices themselves.
std::u16string LongTimeFormat(const calc::RegionalRecord& record) {
    const char16_t hour = record.twelveHourClock ? u'h' : u'H';
    std::u16string format(record.hourLeadingZero ? 2 : 1, hour);
    format += record.timeSeparator;
    format += u"mm";
    format += record.timeSeparator;
    format += u"ss";
    if (record.twelveHourClock) {
        format = record.markerBeforeTime ? u"tt " + format : format + u" tt";
    }
    return format;
}

calc::CalendarNames ReadNames(FieldReader& in) {
    calc::CalendarNames names;
    names.shortMonths = in.texts<12>();
    names.longMonths = in.texts<12>();
    names.shortDays = in.texts<7>();
    names.longDays = in.texts<7>();
    return names;
}

void WriteRecord(FieldWriter& out, const calc::RegionalRecord& record) {
    out.text(std::u16string(1, record.number.decimalSeparator));
    out.text(std::u16string(1, record.dateSeparator));
    out.text(std::u16string(1, record.timeSeparator));
    out.text(record.shortDateFormat);
    out.text(LongTimeFormat(record));
    out.text(record.amText);
    out.text(record.pmText);
    out.flag(record.hourLeadingZero);
    out.flag(record.twelveHourClock);
    out.flag(record.markerBeforeTime);
    out.texts(record.names.shortMonths);
    out.texts(record.names.longMonths);
    out.texts(record.names.shortDays);
    out.texts(record.names.longDays);
}

calc::RegionalRecord ReadRecord(FieldReader& in) {
    calc::RegionalRecord record;
    const auto character = [](const std::u16string& text, char16_t fallback) {
        return text.size() == 1 ? text.front() : fallback;
    };
    record.number.decimalSeparator = character(in.text(), u'.');
    record.dateSeparator = character(in.text(), u'/');
    record.timeSeparator = character(in.text(), u':');
    record.shortDateFormat = in.text();
    in.text(); // the long time format, which only describes the choices below
    record.amText = in.text();
    record.pmText = in.text();
    record.hourLeadingZero = in.flag();
    record.twelveHourClock = in.flag();
    record.markerBeforeTime = in.flag();
    record.names = ReadNames(in);
    return record;
}

} // namespace

extern "C" {

// The record from what the browser states: the decimal, date and time separators, the short
// date pattern, the three clock choices, the AM and PM texts, then the month and day names
// (Monday first), short and long.
void* ll_regional_record(const char16_t* packed, std::uint32_t length) {
    FieldReader in(packed, length);
    calc::RegionalChoices choices;
    choices.decimalSeparator = in.text();
    choices.dateSeparator = in.text();
    choices.timeSeparator = in.text();
    choices.shortDatePattern = in.text();
    choices.hourLeadingZero = in.flag();
    choices.twelveHourClock = in.flag();
    choices.markerBeforeTime = in.flag();
    choices.amText = in.text();
    choices.pmText = in.text();
    choices.names = ReadNames(in);
    FieldWriter out;
    WriteRecord(out, calc::RegionalRecord::FromChoices(choices));
    return Answer(Kind::text, out.packed());
}

// The time stamp and the date stamp of a moment (a Gregorian date, month 1-12, and a time of day,
// hour 0-23) in a record as ll_regional_record gives it.
void* ll_format_stamp(const char16_t* packed, std::uint32_t length, int year, int month, int day,
                      int hour, int minute, int second) {
    FieldReader in(packed, length);
    const calc::RegionalRecord record = ReadRecord(in);
    FieldWriter out;
    // A moment that is none (a JavaScript Date that is invalid) has no stamp.
    const bool valid = month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour >= 0 &&
                       hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 60;
    out.text(valid ? record.LongTime(hour, minute, second) : u"");
    out.text(valid ? record.ShortDate(year, month, day) : u"");
    return Answer(Kind::text, out.packed());
}

} // extern "C"
