#!/usr/bin/python3
"""The page as a blind user meets it: Orca listens while the keys walk through the worked example,
the buttons, the About view and back, in Chromium showing the page as an app window. The private
desktop (Xvfb, the buses, speech-dispatcher, a window manager, Orca) and the listening are the
desktop walk's own (tests/screen_reader/orca_walk.py); this file adds the page's server and
browser, both in the session's process groups, and the walk as the page is met.

Usage: orca_walk.py PAGE_DIR [--transcript FILE]
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "screen_reader"))
import orca_walk as desktop  # noqa: E402

FIELD_NAMES = desktop.FIELD_NAMES
BUTTON, LINK, phrase, number = desktop.BUTTON, desktop.LINK, desktop.phrase, desktop.number

# As the desktop's walk, but for what a page is. The About view is part of the page, not a
# dialog, and Tab past its last link leaves the page, so the way back to its button is Shift+Tab.
WALK = [
    ("start", [], [("page title", phrase(desktop.CALCULATOR_TITLE)),
                   ("Edit1 name", phrase(FIELD_NAMES["Edit1"]))]),
] + desktop.WALK[1:10] + [
    ("press About", [("key", "space")],
     [("Back name", phrase("برگشت به محاسبه")), ("Back role", phrase(BUTTON))]),
    ("Tab to the first link", [("key", "Tab")],
     [("first link name", phrase("وب سایت آزمایشگاه مکانیک خاک")), ("first link role", phrase(LINK))]),
    ("Tab to the second link", [("key", "Tab")],
     [("second link name", phrase("وب سایت گروه نرم افزار مهندسی")), ("second link role", phrase(LINK))]),
    ("Shift+Tab twice to Back", [("key", "shift+Tab"), ("key", "shift+Tab")],
     [("Back name again", phrase("برگشت به محاسبه"))]),
    ("press Back", [("key", "space")],
     [("About button again", phrase("درباره ما")), ("its role", phrase(BUTTON))]),
]


class Session(desktop.Session):
    """Orca as the desktop walk sets it up, but not reading a page aloud as it loads: while it
    reads, it stays in browse mode, where a digit typed into the focused field is a command (5:
    the next heading of level 5), and the walk would type into a field that is not listening."""

    def screen_reader(self, log):
        real_start = self.start

        def start(command, **options):
            with open(os.path.join(self.root, "orca", "orca-customizations.py"), "a",
                      encoding="utf-8") as custom:
                custom.write("from orca import settings\nsettings.sayAllOnLoad = False\n")
            return real_start(command, **options)

        self.start = start
        try:
            super().screen_reader(log)
        finally:
            self.start = real_start


def start_page(session, page_dir):
    server = session.start(["python3", "-u", "-m", "http.server", "0", "--bind", "127.0.0.1",
                            "--directory", page_dir], stdout=subprocess.PIPE)
    line = server.stdout.readline().decode()
    port = line.split(" port ")[1].split()[0] if " port " in line else None
    if port is None:
        raise RuntimeError("the page's server did not start")
    profile = tempfile.mkdtemp(dir=session.root, prefix="chromium-")
    # No offer to translate the Persian page: its bubble would take the keyboard.
    os.makedirs(os.path.join(profile, "Default"))
    with open(os.path.join(profile, "Default", "Preferences"), "w", encoding="utf-8") as prefs:
        prefs.write('{"translate": {"enabled": false}}')
    # --test-type keeps the bar that warns of --no-sandbox out of the window and its Tab order.
    sandbox = ["--no-sandbox", "--test-type"] if os.getuid() == 0 else []
    env = dict(session.env, LC_ALL="C.UTF-8")
    session.start(["chromium", *sandbox, "--user-data-dir=" + profile,
                   "--force-renderer-accessibility", "--disable-background-networking",
                   "--disable-component-update", "--disable-sync", "--no-first-run",
                   "--disable-quic", "--disable-features=Translate,TranslateUI",
                   "--accept-lang=en-US", "--lang=en-US", "--app=http://127.0.0.1:%s/" % port],
                  env=env)
    return env


def walk(session, page_dir, listener):
    deadline = time.monotonic() + desktop.WALK_DEADLINE
    failures, steps, env = [], [], session.env
    for title, actions, expectations, *forbidden in WALK:
        since = len(listener.utterances)
        if title == "start":
            env = start_page(session, page_dir)
        for kind, value in actions:
            if kind == "type":
                desktop.xdotool(env, "type", "--delay", "50", value)
            else:
                desktop.xdotool(env, "key", value)
        timeout = min(desktop.SPEECH_TIMEOUT if title != "start" else desktop.START_TIMEOUT,
                      max(deadline - time.monotonic(), 1.0))
        missing = listener.hear(since, expectations, timeout)
        listener.quiet(desktop.QUIET)
        said = listener.utterances[since:]
        steps.append((title, said))
        failures += ["%s: not heard: %s" % (title, name) for name in missing]
        failures += ["%s: heard: %s" % (title, name) for name, pattern in sum(forbidden, [])
                     if any(pattern.search(u) for u in said)]
        if title in desktop.SPOKEN_ONCE:
            failures += desktop.spoken_once_after_name(title, said, *desktop.SPOKEN_ONCE[title])
    return steps, failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("page_dir")
    parser.add_argument("--transcript")
    args = parser.parse_args()
    missing = desktop.desktop_session.missing_tools(desktop.REQUIRED_TOOLS + ["chromium", "python3"])
    if missing:
        print("not installed: " + " ".join(missing))
        return 1
    if subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                      stdout=subprocess.DEVNULL, check=False).returncode == 0:
        print("SKIP: another Orca of this user is running")
        return desktop.SKIPPED

    root = tempfile.mkdtemp(prefix="orca-walk-page-")
    session = Session(root)
    log = os.path.join(root, "orca-debug.out")
    try:
        session.display()
        session.session_bus()
        session.accessibility_bus()
        session.speech()
        session.window_manager()
        session.screen_reader(log)
        listener = desktop.Listener(log)
        session.wait_for(lambda: listener.log_has("ORCA: Startup complete"), "Orca to start")
        steps, failures = walk(session, os.path.abspath(args.page_dir), listener)
    finally:
        session.end()

    transcript = []
    for title, said in steps:
        transcript += ["== " + title] + ["   " + u for u in said]
    print("\n".join(transcript))
    if args.transcript:
        with open(args.transcript, "w", encoding="utf-8") as out:
            out.write("\n".join(transcript) + "\n")
    if failures:
        print("\nFAILED, Orca's debug output is in " + log)
        print("\n".join(failures))
        return 1
    shutil.rmtree(root, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
