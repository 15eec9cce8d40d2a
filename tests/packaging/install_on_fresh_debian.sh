#!/usr/bin/env bash
# Installs the package for real on a Debian 12 that has just been bootstrapped, with Qt's
# run-time libraries installed first the way a person would install them, and looks at what
# came: the condensed face the windows are laid out for, and a program that starts, headless,
# on an X server (with the window class its launcher names) and, through the recommended
# qt6-wayland, on a Wayland compositor (with the launcher's id). The X server and the compositor
# run on this machine, started and ended by this script; the program in the new root reaches
# them through their sockets. Slower than
# the simulation in check_package.sh and needs root and the Debian mirror, so it is run by
# `./dev fresh-install`, not by the test suite.
set -euo pipefail
build_dir=$(realpath "$1")
[ "$(id -u)" -eq 0 ] || { echo "needs root: debootstrap, chroot and mount"; exit 77; }

work=$(mktemp -d /var/tmp/fresh-debian.XXXXXX)
root=$work/root
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/fresh_root.sh"
# shellcheck source-path=SCRIPTDIR/../support
source "$(dirname "$0")/../support/private_desktop.sh"
trap fresh_cleanup EXIT
fresh_mirror

(cd "$build_dir" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/liquidlimit_*.deb)

fresh_bootstrap
in_root() { fresh_in_root DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 "$@"; }

in_root apt-get update >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get update"; }
in_root apt-get install -y libqt6widgets6 qt6-qpa-plugins >>"$work/apt.log" 2>&1 ||
    { tail -n 30 "$work/apt.log"; fail "installing Qt"; }
# shellcheck disable=SC2016 # dpkg-query's own ${Field} syntax
echo "fonts with Qt: $(in_root dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' 'fonts-*' | awk '$1 == "ii" { printf "%s ", $2 }')"

cp "$deb" "$root/tmp/"
in_root apt-get install -y "/tmp/$(basename "$deb")" >"$work/install.log" 2>&1 ||
    { tail -n 30 "$work/install.log"; fail "installing the package"; }
new=$(sed -n 's/^Setting up \([^ :]*\).*/\1/p' "$work/install.log")
echo "installed with the package: $(wc -l <<<"$new") packages, fonts among them: $(grep '^fonts-' <<<"$new" | tr '\n' ' ')"

face=/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf
[ -f "$root$face" ] || fail "$face is missing, so the windows fall back to the plain face"
echo "face: $(in_root dpkg-query -S "$face")"

# The program has no option that makes it exit, so it counts as started if it is still running
# when the timeout ends it; a missing library or platform plugin ends it before that.
# started_on NAME ENV...: runs the program in the root with the environment given.
started_on() {
    local name=$1 status=0
    shift
    in_root env "$@" timeout 5 /usr/bin/liquidlimit >"$work/run-$name.log" 2>&1 || status=$?
    [ "$status" -eq 124 ] || { cat "$work/run-$name.log"; fail "liquidlimit on $name ended with status $status"; }
    echo "liquidlimit started on $name and kept running"
}
started_on offscreen QT_QPA_PLATFORM=offscreen

# X11: the program's windows carry the class the launcher's StartupWMClass names. The X server
# listens on its abstract socket, which the root shares with this machine.
launcher=$root/usr/share/applications/org.example.LiquidLimit.desktop
wm_class=$(sed -n 's/^StartupWMClass=//p' "$launcher")
[ -n "$wm_class" ] || fail "the launcher names no window class"
# The private desktop's X server, on a display it picks, ended with the other servers.
desktop_start_display "$work"
servers+=("${DESKTOP_PIDS[@]}")
display=$DISPLAY
unset DISPLAY
in_root env DISPLAY="$display" QT_QPA_PLATFORM=xcb /usr/bin/liquidlimit >"$work/run-x11.log" 2>&1 &
program=$!
classes=
for _ in $(seq 100); do
    for window in $(DISPLAY=$display xdotool search --all --onlyvisible --name . 2>/dev/null); do
        classes+=$(DISPLAY=$display xprop -id "$window" WM_CLASS 2>/dev/null)$'\n'
    done
    [ -n "$classes" ] && break
    sleep 0.1
done
kill "$program" 2>/dev/null || { cat "$work/run-x11.log"; fail "liquidlimit on X11 ended early"; }
wait "$program" 2>/dev/null || true
echo "X11 window class: $classes"
grep -q "= \"$wm_class\", \"$wm_class\"\$" <<<"$classes" ||
    fail "no window of class $wm_class, which the launcher's StartupWMClass names"

# Wayland, through qt6-wayland, which apt brought as a recommendation. The compositor's socket
# is made inside the root; the compositor logs the requests it receives.
dpkg-query --root="$root" -W -f='${Version}' qt6-wayland >/dev/null 2>&1 ||
    fail "qt6-wayland, recommended by the package, was not installed"
runtime=/tmp/wayland-runtime
mkdir -m 700 "$root$runtime"
XDG_RUNTIME_DIR=$root$runtime WAYLAND_DEBUG=server \
    weston --backend=headless-backend.so --socket=wayland-0 --idle-time=0 --no-config \
    >"$work/weston.log" 2>&1 &
servers+=($!)
for _ in $(seq 100); do [ -S "$root$runtime/wayland-0" ] && break; sleep 0.1; done
started_on wayland XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=wayland
app_ids=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_app_id("\([^"]*\)").*/\1/p' "$work/weston.log" | sort -u)
echo "Wayland app id: $app_ids"
[ "$app_ids" = "$(basename "$launcher" .desktop)" ] || fail "the windows do not carry the launcher's id"
echo "fresh install passed"
