#pragma once

#include <functional>

// How the calculator's windows present themselves to a screen reader, where Qt's own accessible
// interfaces mislead one.
//
// - A plain top-level widget is published as a window, or as a dialog when another window owns it.
//   Qt publishes it as a filler; a screen reader then takes the nearest panel for the window,
//   finds that panel never active and drops every focus change inside it.
// - A plain panel (QFrame) is a grouping of the controls it holds, not a frame.
// - A LinkLabel is a link, with a press action that opens it.
// - A TEdit reads its text as one run of attributes. Qt's line edit reports a zero-length run
//   wherever it is asked, and a screen reader that speaks a field run by run drops characters.
//   Other programs can edit its text (AT-SPI's EditableText), as typing would.
//
// Installed by each window's constructor before it names anything, so that no interface of the
// default kind is made and kept for one of its widgets first. Installing again changes nothing.
void InstallAccessibility();

// Runs `write` without telling assistive technology of what it changes, for what a field's enter
// handler writes into the field the focus has just entered. A screen reader reads a field out,
// name first, when it hears of the focus, and asks for the text only after the handler has run
// (the handler is queued before the reader's questions arrive), so it already says the new text.
// Told of the change as well, Orca says it a second time: after Tab it takes inserted text for an
// automatic completion. A failure `write` raises passes on once announcing is back.
void WithoutAnnouncing(const std::function<void()>& write);
