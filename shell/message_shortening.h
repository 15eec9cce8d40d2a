#pragma once

#include <QString>
#include <QStringView>

// A text shortened in the middle for display: at most `kept` UTF-16 units from its start and as
// many from its end, joined by a horizontal ellipsis, or the text itself when it is no longer
// than that. The cuts fall between characters as a reader counts them: never inside a surrogate
// pair, before a combining mark, or beside a zero-width joiner. Only as long as what is kept, so
// that shortening a text of millions of characters costs next to nothing.
QString ShortenedInTheMiddle(QStringView text, qsizetype kept);
