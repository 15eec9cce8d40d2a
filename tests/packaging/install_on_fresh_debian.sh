#!/usr/bin/env bash
# Installs the package for real on a Debian 12 that has just been bootstrapped, with Qt's
# run-time libraries installed first the way a person would install them, and looks at what
# came: the condensed face the windows are laid out for, and a program that starts. Slower than
# the simulation in check_package.sh and needs root and the Debian mirror, so it is run by
# `./dev fresh-install`, not by the test suite.
set -euo pipefail
build_dir=$(realpath "$1")
[ "$(id -u)" -eq 0 ] || { echo "needs root: debootstrap, chroot and mount"; exit 77; }

work=$(mktemp -d /var/tmp/fresh-debian.XXXXXX)
root=$work/root
cleanup() {
    mountpoint -q "$root/proc" && umount "$root/proc"
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The mirror this machine already uses for bookworm, in either sources format.
shopt -s nullglob
sources=(/etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources)
mirror=$({ cat "${sources[@]}" 2>/dev/null || true; } |
    awk '/^deb[ \t]/ && / bookworm / && !/security/ { print ($2 ~ /^\[/ ? $3 : $2); exit }
         /^URIs:/ { uri = $2 } /^Suites:.* bookworm( |$)/ && uri !~ /security/ { print uri; exit }')
[ -n "$mirror" ] || fail "no bookworm mirror in this machine's apt sources"
echo "mirror: $mirror"

(cd "$build_dir" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/liquidlimit_*.deb)

debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    { tail -n 30 "$work/debootstrap.log"; fail "debootstrap"; }
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
in_root() { chroot "$root" env DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 "$@"; }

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
status=0
in_root env QT_QPA_PLATFORM=offscreen timeout 5 /usr/bin/liquidlimit >"$work/run.log" 2>&1 ||
    status=$?
[ "$status" -eq 124 ] || { cat "$work/run.log"; fail "liquidlimit ended with status $status"; }
echo "liquidlimit started and kept running"
echo "fresh install passed"
