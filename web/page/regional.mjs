// The regional settings record, read from the browser's language through Intl and built by the
// desktop's rules: a separator of other than one character falls back to ".", "/" or ":", a
// missing short date pattern to "M/d/yy", missing day-half texts to "am" and "pm", and the long
// time is built from the locale's choices (leading zero, 12 or 24 hours, marker before or after),
// not read as a pattern.

// What the locale itself says, before the rules: what the core's `regionalRecord` takes.
export function localeChoices(language) {
    const number = new Intl.NumberFormat(language).formatToParts(1.5);
    // The stamp is Gregorian with the digits 0-9 whatever the locale's own calendar and digits.
    const dateFormat = new Intl.DateTimeFormat(language,
        { dateStyle: 'short', calendar: 'gregory', numberingSystem: 'latn' });
    const timeFormat = new Intl.DateTimeFormat(language,
        { timeStyle: 'short', numberingSystem: 'latn' });
    const dayHalf = new Intl.DateTimeFormat(language,
        { hour: 'numeric', hour12: true, numberingSystem: 'latn' });
    // A probe with one-digit day, month and hour shows which fields the locale pads.
    const probe = new Date(2006, 0, 2, 1, 4, 5);
    const afternoon = new Date(2006, 0, 2, 13, 4, 5);
    const dateParts = dateFormat.formatToParts(probe);
    const timeParts = timeFormat.formatToParts(probe);
    const hourAt = timeParts.findIndex((p) => p.type === 'hour');
    const markerAt = timeParts.findIndex((p) => p.type === 'dayPeriod');
    const periodOf = (date) => dayHalf.formatToParts(date).find((p) => p.type === 'dayPeriod')?.value ?? '';
    return {
        decimalSeparator: number.find((p) => p.type === 'decimal')?.value ?? '',
        dateSeparator: literalAfter(dateParts, dateParts.findIndex((p) => p.type !== 'literal')),
        timeSeparator: literalAfter(timeParts, hourAt),
        shortDatePattern: datePattern(dateParts),
        hourLeadingZero: hourAt >= 0 && timeParts[hourAt].value.length >= 2,
        twelveHourClock: markerAt >= 0,
        markerBeforeTime: markerAt >= 0 && hourAt >= 0 && markerAt < hourAt,
        amText: periodOf(probe),
        pmText: periodOf(afternoon),
    };
}

function literalAfter(parts, at) {
    return at >= 0 && parts[at + 1]?.type === 'literal' ? parts[at + 1].value : '';
}

// The probe's parts written back as a pattern in the desktop's letters (d, M, y; literal text
// between single quotes where it holds letters).
function datePattern(parts) {
    const letters = { day: 'd', month: 'M', year: 'y' };
    return parts.map((p) => {
        if (p.type in letters) {
            const letter = letters[p.type];
            return p.type === 'year' ? letter.repeat(p.value.length === 2 ? 2 : 4)
                : letter.repeat(p.value.length >= 2 ? 2 : 1);
        }
        if (p.type === 'literal') {
            return /[A-Za-z']/.test(p.value) ? `'${p.value.replaceAll("'", "''")}'` : p.value;
        }
        return '';
    }).join('');
}

function singleOr(text, fallback) {
    return [...text].length === 1 && text.length === 1 ? text : fallback;
}

export function regionalRecord(choices) {
    const separator = singleOr(choices.timeSeparator, ':');
    const hours = choices.hourLeadingZero ? 'hh' : 'h';
    const amText = choices.amText || 'am';
    const pmText = choices.pmText || 'pm';
    let longTime = `${hours}${separator}mm${separator}ss`;
    if (choices.twelveHourClock) {
        longTime = choices.markerBeforeTime ? `AMPM ${longTime}` : `${longTime} AMPM`;
    }
    return {
        decimalSeparator: singleOr(choices.decimalSeparator, '.'),
        dateSeparator: singleOr(choices.dateSeparator, '/'),
        timeSeparator: separator,
        shortDateFormat: choices.shortDatePattern || 'M/d/yy',
        longTimeFormat: longTime,
        hourLeadingZero: choices.hourLeadingZero,
        twelveHourClock: choices.twelveHourClock,
        markerBeforeTime: choices.markerBeforeTime,
        amText,
        pmText,
    };
}

const two = (n) => String(n).padStart(2, '0');

// The stamp's two texts for a moment: Gregorian, digits 0-9.
export function formatStamp(record, { year, month, day, hour, minute, second }) {
    let shownHour = hour;
    if (record.twelveHourClock) {
        shownHour = hour % 12 === 0 ? 12 : hour % 12;
    }
    const sep = record.timeSeparator;
    let time = `${record.hourLeadingZero ? two(shownHour) : shownHour}${sep}${two(minute)}${sep}${two(second)}`;
    if (record.twelveHourClock) {
        const marker = hour < 12 ? record.amText : record.pmText;
        time = record.markerBeforeTime ? `${marker} ${time}` : `${time} ${marker}`;
    }
    return { time, date: shortDate(record.shortDateFormat, year, month, day) };
}

function shortDate(pattern, year, month, day) {
    let text = '';
    for (let i = 0; i < pattern.length;) {
        const c = pattern[i];
        if (c === "'") {
            const close = pattern.indexOf("'", i + 1);
            const end = close < 0 ? pattern.length : close;
            text += end === i + 1 ? "'" : pattern.slice(i + 1, end);
            i = end + 1;
            continue;
        }
        let run = 1;
        while (pattern[i + run] === c) {
            run += 1;
        }
        if (c === 'd') {
            text += run === 1 ? day : two(day);
        } else if (c === 'M') {
            text += run === 1 ? month : two(month);
        } else if (c === 'y') {
            text += run <= 2 ? two(year % 100) : String(year).padStart(4, '0');
        } else {
            text += c.repeat(run);
        }
        i += run;
    }
    return text;
}
