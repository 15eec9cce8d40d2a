#!/usr/bin/env bash
# Builds the Debian package from a finished build tree and checks what a user would get from
# it: the files in their places, the run-time dependencies, valid launcher and metainfo, and
# that apt can resolve the package on this system.
set -euo pipefail
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cd "$build_dir"
cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/liquidlimit_*.deb)
echo "package: $(basename "$deb")"

fail() { echo "FAIL: $*"; exit 1; }

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/liquidlimit \
            ./usr/share/applications/org.example.LiquidLimit.desktop \
            ./usr/share/metainfo/org.example.LiquidLimit.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/org.example.LiquidLimit.svg \
            ./usr/share/icons/hicolor/48x48/apps/org.example.LiquidLimit.png \
            ./usr/share/icons/hicolor/256x256/apps/org.example.LiquidLimit.png; do
    grep -qx "$path" <<<"$contents" || fail "missing $path"
done

depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for dep in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-dejavu-extra; do
    grep -q "$dep" <<<"$depends" || fail "no dependency on $dep"
done
grep -q 'libgtest\|libbenchmark' <<<"$depends" && fail "test libraries among the dependencies"

dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/org.example.LiquidLimit.desktop"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/org.example.LiquidLimit.metainfo.xml"
grep -q '^Exec=liquidlimit$' "$work/root/usr/share/applications/org.example.LiquidLimit.desktop" ||
    fail "launcher does not start liquidlimit"

# Dependency resolution against this machine's package lists, without installing anything.
if [ "$(id -u)" -eq 0 ]; then
    apt-get install -s "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt cannot install it"; }
fi
echo "package checks passed"
