// What the browser's language says of the regional conventions, read through Intl: the raw
// values the core's `regionalRecord` builds the record from by the desktop's rules (a separator
// of other than one character falls back, a missing pattern or day-half text gets the default,
// the long time is built from the clock's choices).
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
