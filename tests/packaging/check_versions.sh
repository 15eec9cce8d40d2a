#!/usr/bin/env bash
# The version is CMake's project version; every other place that states it must agree: the Debian
# changelog (and so the package), the AppStream release list's newest entry and the manual page.
# The Windows files take it from CMake and are checked on the built files (pe_resources.py), the
# package on the built .deb (check_package.sh).
#
#   tests/packaging/check_versions.sh SOURCE_DIR VERSION
set -euo pipefail
source_dir=$1 version=$2
failures=0
agrees() {
    local what=$1 found=$2
    if [ "$found" = "$version" ]; then
        echo "ok    $what: $found"
    else
        echo "FAIL  $what: '$found', but the project's version is $version"
        failures=$((failures + 1))
    fi
}
agrees "debian/changelog" "$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)"
# The newest release comes first in the list.
agrees "AppStream release" "$(grep -o -m1 '<release version="[^"]*"' \
    "$source_dir/packaging/org.example.LiquidLimit.metainfo.xml" | cut -d'"' -f2)"
agrees "manual page" "$(sed -n 's/^\.TH [^"]*"liquidlimit \([^"]*\)".*/\1/p' "$source_dir/packaging/liquidlimit.1")"
[ "$failures" -eq 0 ]
