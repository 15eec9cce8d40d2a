#pragma once

#include <QString>
#include <string_view>

namespace calc {
class Failure;
}

// The text the error box shows for a failure's message, by the rule the web page's box follows
// too (calc::ErrorBoxText): the message with a final "." unless it is empty or ends in a
// period, a blank or a hyphen.
QString ErrorBoxText(std::u16string_view message);

// Shows the failure in a modal box (the caption given, one OK button, the critical icon) over
// the active window and returns when the user dismisses it. The window that was active and the
// control that had the focus get both back, and the focus returns as a window re-activation, so
// no field treats it as being entered again.
void ErrorBox(const calc::Failure& failure, const QString& caption);
