#!/usr/bin/python3
"""The calculator's fields as other programs fill them: dictation, on-screen keyboards and
automation tools set, insert and delete a field's text through AT-SPI's EditableText interface,
from outside the process. The test passes when each such change lands in the field as typing
would leave it (read back through AT-SPI's Text interface), digits of the Persian keyboard among
it, and no field's enter handler runs.

It runs on a display and buses of its own (see orca_walk.py), with no screen reader: a program
that edits the fields does not need one.

Usage: editable_text.py PROGRAM
"""

import os
import shutil
import signal
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import orca_walk  # noqa: E402  (the private desktop is the screen-reader test's)

TIMEOUT = 30.0
CALCULATOR_TITLE = orca_walk.CALCULATOR_TITLE
FIELD_NAMES = orca_walk.FIELD_NAMES


def ended(session):
    """What went wrong when a process of the private desktop has ended, or None: they all run
    until the test ends them, and what one of them was to bring can then never come."""
    for process in session.groups:
        status = process.poll()
        if status is None:
            continue
        name = os.path.basename(process.args[0])
        try:
            with open(os.path.join(session.root, name + ".log"), encoding="utf-8",
                      errors="replace") as log:
                last = [line.strip() for line in log if line.strip() not in ("", "(EE)")][-3:]
        except FileNotFoundError:
            last = []
        return "%s ended with status %d (%s)" % (name, status, " / ".join(last) or "no output")
    return None


def wait_for(session, find, what):
    """What `find` gives once it gives something: polled until then, for as long as the session's
    processes all run, and at most TIMEOUT."""
    end = time.monotonic() + TIMEOUT
    while True:
        found = find()
        if found is not None:
            return found
        cause = ended(session)
        if cause is not None:
            raise RuntimeError(cause + ", before " + what)
        if time.monotonic() >= end:
            raise RuntimeError("gave up waiting for " + what)
        time.sleep(0.1)


def call(address, destination, path, interface, method, arguments, reply):
    """One call on the bus at `address`. It never starts a service that is not running: asked too
    early, the session bus would start a second accessibility bus of its own, and the program and
    this test could end up on different ones."""
    from gi.repository import Gio, GLib  # pylint: disable=import-outside-toplevel

    flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
             | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
    bus = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)
    try:
        return bus.call_sync(destination, path, interface, method, arguments,
                             GLib.VariantType(reply), Gio.DBusCallFlags.NO_AUTO_START, -1,
                             None).unpack()
    finally:
        bus.close_sync(None)


def owned(address, name):
    from gi.repository import GLib  # pylint: disable=import-outside-toplevel

    return call(address, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                "NameHasOwner", GLib.Variant("(s)", (name,)), "(b)")[0]


def accessibility_bus(env):
    """The accessibility bus's address, once its launcher is on the session bus and has the bus
    running, or None."""
    session_bus = env["DBUS_SESSION_BUS_ADDRESS"]
    if not owned(session_bus, "org.a11y.Bus"):
        return None
    address = call(session_bus, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                   None, "(s)")[0]
    return address or None


def registry_up(address):
    """Whether the registry runs on the accessibility bus: the first program that joins the bus
    starts it, and an AT-SPI client loaded before it runs never learns of the programs."""
    return True if owned(address, "org.a11y.atspi.Registry") else None


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def text_of(field):
    return field.queryText().getText(0, -1)


def check(pyatspi, session, program_pid):
    def calculator():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is None or app.get_process_id() != program_pid:
                continue
            for window in (app.getChildAtIndex(j) for j in range(app.childCount)):
                if window is not None and window.name == CALCULATOR_TITLE:
                    return window
        return None

    window = wait_for(session, calculator, "the calculator on the accessibility bus")
    fields = {}
    for node in descendants(window):
        for control, name in FIELD_NAMES.items():
            if node.name == name:
                fields[control] = node
    missing = sorted(set(FIELD_NAMES) - set(fields))
    if missing:
        return ["fields not found: " + ", ".join(missing)]

    for control, field in sorted(fields.items()):
        try:
            field.queryEditableText()
        except NotImplementedError:
            return ["%s does not publish AT-SPI's EditableText interface" % control]

    failures = []

    def expect(what, field, text):
        shown = text_of(fields[field])
        if shown != text:
            failures.append("%s: %s holds %r, not %r" % (what, field, shown, text))

    # Over the instruction sentence, as a user types over it; a Persian keyboard's digits.
    fields["Edit1"].queryEditableText().setTextContents("50")
    expect("set over the instruction", "Edit1", "50")
    fields["Edit2"].queryEditableText().setTextContents("۱۰")
    expect("set in Persian digits", "Edit2", "10")
    # Inserted at a place, and deleted from a range.
    editable = fields["Edit3"].queryEditableText()
    editable.setTextContents("0")
    editable.insertText(0, "4", 1)
    expect("inserted before the text", "Edit3", "40")
    editable = fields["Edit4"].queryEditableText()
    editable.setTextContents("1 000")
    editable.deleteText(1, 2)
    expect("deleted from the middle", "Edit4", "1000")
    editable.deleteText(3, 4)
    expect("deleted at the end", "Edit4", "100")
    # A result field takes a text as any field does; its enter handler does not run, the focus
    # does not move there, and it stays editable.
    fields["Edit6"].queryEditableText().setTextContents("7")
    expect("set in a result field", "Edit6", "7")
    fields["Edit6"].clearCache()  # the library keeps states it has read once
    state = fields["Edit6"].getState()
    if state.contains(pyatspi.STATE_FOCUSED):
        failures.append("setting Edit6's text moved the focus there")
    if not state.contains(pyatspi.STATE_EDITABLE):
        failures.append("Edit6 is no longer editable")
    app = window.getApplication()
    if any(node.getRole() == pyatspi.ROLE_ALERT for node in descendants(app)):
        failures.append("an error box came up")

    return failures


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    missing = [t for t in ("Xvfb", "dbus-daemon", "openbox") if shutil.which(t) is None]
    if missing or not os.path.exists(orca_walk.BUS_LAUNCHER):
        print("not installed: " + " ".join(missing or [orca_walk.BUS_LAUNCHER]))
        return 1

    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(sig, lambda *_: sys.exit(1))

    root = tempfile.mkdtemp(prefix="editable-text-")
    session = orca_walk.Session(root)
    try:
        session.display()
        session.session_bus()
        session.accessibility_bus()
        # The program and this test find the accessibility bus through its launcher: both come
        # once it is there.
        bus = wait_for(session, lambda: accessibility_bus(session.env), "the accessibility bus")
        session.window_manager()
        # This process is the assistive technology: its AT-SPI library finds the accessibility
        # bus through the display and the session bus it is given before it is loaded.
        for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "HOME"):
            os.environ[name] = session.env[name]
        env = dict(session.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   LC_ALL="fa_IR.UTF-8")
        calculator = session.start([program], env=env)
        wait_for(session, lambda: registry_up(bus), "the accessibility registry")
        import pyatspi  # pylint: disable=import-outside-toplevel
        failures = check(pyatspi, session, calculator.pid)
    except RuntimeError as error:
        failures = [str(error)]
    finally:
        session.end()

    if failures:
        print("FAILED, the logs are in " + root)
        print("\n".join(failures))
        return 1
    shutil.rmtree(root, ignore_errors=True)
    print("every text set through EditableText landed as typed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
