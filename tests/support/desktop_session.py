"""The private desktop of the Python tests (the screen-reader walk, the EditableText test): the
same pieces as tests/support/private_desktop.sh, for tests that start more on it themselves and
watch all of it while they run. An X server (Xvfb), a D-Bus session bus, and when asked the
accessibility bus and a window manager (openbox); each is waited for until it serves, and every
process leads a process group of its own, ended by its id when the test ends, however it ends.
"""

import ctypes
import os
import shutil
import signal
import subprocess
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SESSION_BUS_CONFIG = os.path.join(HERE, "session_bus.conf")
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
TOOLS = ["Xvfb", "dbus-daemon", "openbox", "xprop"]
# Generous: a loaded machine is slow to bring a server up, never this slow.
START_TIMEOUT = 60.0


def missing_tools(extra=()):
    """What of the desktop's programs (and `extra`) is not installed."""
    missing = [t for t in [*TOOLS, *extra] if shutil.which(t) is None]
    return missing + ([] if os.path.exists(BUS_LAUNCHER) else [BUS_LAUNCHER])


def die_with_parent():
    # A test killed outright (CTest's own timeout) runs no clean-up; its direct children at least
    # go with it.
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG


def call(address, destination, path, interface, method, arguments, reply):
    """One call on the bus at `address`. It never starts a service that is not running: asked too
    early, a bus that can start services would start a second accessibility bus of its own, and
    the program and the test could end up on different ones."""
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


class Session:
    """The private desktop, in the scratch folder `root`: its home, its runtime folder, its logs."""

    def __init__(self, root):
        self.root = root
        self.groups = []
        home = os.path.join(root, "home")
        runtime = os.path.join(root, "run")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        self.env = {
            # Debian's programs, not whatever else the caller's PATH finds first.
            "PATH": "/usr/sbin:/usr/bin:/sbin:/bin",
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "XDG_STATE_HOME": os.path.join(home, ".local", "state"),
            "XDG_RUNTIME_DIR": runtime,
            "TMPDIR": root,
            "LANG": "C.UTF-8",
            # Programs keep their settings in memory, never in the user's dconf.
            "GSETTINGS_BACKEND": "memory",
        }
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if name in os.environ:
                self.env[name] = os.environ[name]

    def start(self, command, env=None, **options):
        log = open(os.path.join(self.root, os.path.basename(command[0]) + ".log"), "ab")
        process = subprocess.Popen(command, env=env or self.env, start_new_session=True,
                                   preexec_fn=die_with_parent, stdin=subprocess.DEVNULL,
                                   stdout=options.pop("stdout", log), stderr=log, **options)
        self.groups.append(process)
        return process

    def end(self):
        for process in reversed(self.groups):
            for sig in (signal.SIGTERM, signal.SIGKILL):
                try:
                    os.killpg(process.pid, sig)
                except ProcessLookupError:
                    break
                try:
                    process.wait(timeout=5)
                    # The leader is gone; what it started in its group may not be.
                    os.killpg(process.pid, signal.SIGKILL)
                except (subprocess.TimeoutExpired, ProcessLookupError):
                    pass
        self.groups.clear()

    def ended(self):
        """What went wrong when a process of the desktop has ended, or None: they all run until
        the test ends them, and what one of them was to bring can then never come."""
        for process in self.groups:
            status = process.poll()
            if status is None:
                continue
            name = os.path.basename(process.args[0])
            try:
                with open(os.path.join(self.root, name + ".log"), encoding="utf-8",
                          errors="replace") as log:
                    last = [line.strip() for line in log
                            if line.strip() not in ("", "(EE)")][-3:]
            except FileNotFoundError:
                last = []
            return "%s ended with status %d (%s)" % (name, status, " / ".join(last) or "no output")
        return None

    def wait_for(self, find, what, timeout=START_TIMEOUT):
        """What `find` gives once it gives something: polled until then, for as long as the
        desktop's processes all run, and at most `timeout` seconds."""
        end = time.monotonic() + timeout
        while True:
            found = find()
            if found:
                return found
            cause = self.ended()
            if cause is not None:
                raise RuntimeError(cause + ", before " + what)
            if time.monotonic() >= end:
                raise RuntimeError("gave up waiting for " + what)
            time.sleep(0.1)

    def display(self):
        read, write = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                    "-nolisten", "tcp", "-noreset"], pass_fds=(write,))
        os.close(write)
        # Xvfb writes the number and the newline separately, and stops if the pipe is closed in
        # between: read up to the newline.
        answer = b""
        while not answer.endswith(b"\n"):
            chunk = os.read(read, 64)
            if not chunk:
                break
            answer += chunk
        os.close(read)
        number = answer.decode().strip()
        if not answer.endswith(b"\n") or not number:
            raise RuntimeError("Xvfb did not start")
        self.env["DISPLAY"] = ":" + number

    def session_bus(self):
        # With no services to start on demand: nothing runs on it but what the test starts.
        bus = self.start(["dbus-daemon", "--config-file=" + SESSION_BUS_CONFIG, "--nofork",
                          "--print-address"], stdout=subprocess.PIPE)
        address = bus.stdout.readline().decode().strip()
        if not address:
            raise RuntimeError("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def accessibility_bus(self):
        """Starts the accessibility bus and, on it, the registry (both in the launcher's group),
        and gives the bus's address once the launcher serves it on the session bus."""
        self.start([BUS_LAUNCHER, "--launch-immediately"])
        session_bus = self.env["DBUS_SESSION_BUS_ADDRESS"]

        def address():
            if not owned(session_bus, "org.a11y.Bus"):
                return None
            return call(session_bus, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                        "GetAddress", None, "(s)")[0] or None

        return self.wait_for(address, "the accessibility bus")

    def window_manager(self):
        # Without one nothing gives the keyboard to a window as it comes up. Openbox marks the
        # root window as managed before it has taken over the windows already there; the command
        # it runs once it has, about to handle events, marks the root window for the test.
        self.start(["openbox", "--sm-disable", "--startup",
                    "xprop -root -f LL_TEST_WINDOW_MANAGER 8s -set LL_TEST_WINDOW_MANAGER running"])

        def running():
            mark = subprocess.run(["xprop", "-root", "LL_TEST_WINDOW_MANAGER"], env=self.env,
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=False)
            return b'"running"' in mark.stdout

        self.wait_for(running, "the window manager")
