#include "shell/windows_locale.h"

QString DatePatternOfWindowsPicture(QStringView picture) {
    QString pattern;
    bool quoted = false;
    for (qsizetype i = 0; i < picture.size();) {
        const QChar c = picture[i];
        if (c == u'\'') {
            quoted = !quoted;
        } else if (c == u'g' && !quoted) {
            while (i < picture.size() && picture[i] == u'g') {
                ++i;
            }
            while (i < picture.size() && picture[i] == u' ') {
                ++i;
            }
            continue;
        }
        pattern += c;
        ++i;
    }
    return pattern;
}

LocaleChoices ChoicesOfWindowsLocale(const WindowsLocaleValues& values) {
    LocaleChoices choices;
    choices.decimalSeparator = values.sDecimal;
    choices.dateSeparator = values.sDate;
    choices.timeSeparator = values.sTime;
    choices.shortDatePattern = DatePatternOfWindowsPicture(values.sShortDate);
    choices.hourLeadingZero = values.iTLZero == u"1";
    choices.twelveHourClock = values.iTime != u"1";
    choices.markerBeforeTime = values.iTimeMarkPosn == u"1";
    choices.amText = values.s1159;
    choices.pmText = values.s2359;
    choices.names = values.names;
    return choices;
}
