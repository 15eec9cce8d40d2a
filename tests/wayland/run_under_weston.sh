#!/usr/bin/env bash
# Runs the Wayland window test on a headless weston and a session bus of its own, then reads
# from the compositor's side of the protocol whether the About window was made a child of the
# calculator. The test program is given no X display to fall back to.
set -euo pipefail
test_program=$1
calculator_title='نرم افزار محاسبه حد روانی خاک'
about_title='مشخصات سازنده'

runtime=$(mktemp -d)
chmod 700 "$runtime"
servers=()
cleanup() {
    desktop_end
    for pid in "${servers[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$runtime"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
# shellcheck source-path=SCRIPTDIR/../support
source "$(dirname "$0")/../support/private_desktop.sh"

socket=liquidlimit-test
# WAYLAND_DEBUG=server: the compositor logs every request it receives.
env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DEBUG=server \
    weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --no-config \
    >"$runtime/weston.log" 2>&1 &
weston_pid=$!
servers+=("$weston_pid")
for _ in $(seq 300); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || { cat "$runtime/weston.log"; fail "weston ended"; }
    sleep 0.1
done
[ -S "$runtime/$socket" ] || fail "weston opened no socket"

# A session bus of its own around the compositor, as a desktop has, rather than the caller's or
# none: the private desktop's, without its X server.
desktop_start_session_bus "$runtime"
bus=$DBUS_SESSION_BUS_ADDRESS

env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    DBUS_SESSION_BUS_ADDRESS="$bus" "$test_program"

# Each toplevel window as the compositor heard of it, with the title of the window it was made a
# child of. Object ids are reused once a window is hidden, so the parent is named by its title at
# the moment it is given.
awk '
    function id_of(s) { match(s, /xdg_toplevel@[0-9]+/); return substr(s, RSTART + 13, RLENGTH - 13) }
    function quoted(s) { sub(/^[^"]*"/, "", s); sub(/"\)$/, "", s); return s }
    /get_toplevel\(new id xdg_toplevel@/ { id = id_of($0); title[id] = ""; parent[id] = "(none)" }
    /xdg_toplevel@[0-9]+\.set_title\(/ { title[id_of($0)] = quoted($0) }
    /xdg_toplevel@[0-9]+\.set_parent\(xdg_toplevel@/ {
        id = id_of($0); of = $0; sub(/^.*set_parent\(/, "", of); parent[id] = title[id_of(of)] }
    /xdg_toplevel@[0-9]+\.destroy\(\)/ { id = id_of($0); print title[id] " | child of: " parent[id] }
' "$runtime/weston.log" >"$runtime/windows"
echo "windows the compositor saw:"
cat "$runtime/windows"

grep -qxF "$about_title | child of: $calculator_title" "$runtime/windows" ||
    fail "the About window was not made a child of the calculator"
echo "wayland: both windows, About and back, the run ended with status 0"
