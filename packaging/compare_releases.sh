#!/usr/bin/env bash
# Compares two release folders file by file and says which files are the same; where one differs,
# diffoscope names its first differences. Fails unless every file is the same.
#
#   packaging/compare_releases.sh FIRST SECOND
set -euo pipefail
first=$1 second=$2
listing() { (cd "$1" && find . -type f -printf '%P\n' | LC_ALL=C sort); }
mapfile -t files < <(listing "$first")
[ "$(listing "$second")" = "$(printf '%s\n' "${files[@]}")" ] ||
    { echo "FAIL: the two release folders hold different files"; exit 1; }
different=()
for f in "${files[@]}"; do
    if cmp -s "$first/$f" "$second/$f"; then
        echo "same   $(sha256sum "$first/$f" | cut -c1-16)  $f"
    else
        echo "DIFFERS  $f"
        different+=("$f")
    fi
done
if [ ${#different[@]} -gt 0 ]; then
    for f in "${different[@]}"; do
        echo "--- diffoscope: the first differences in $f"
        timeout 600 diffoscope --no-progress --text - "$first/$f" "$second/$f" 2>&1 |
            head -n 60 || true
    done
    echo "FAIL: ${#different[@]} of ${#files[@]} files differ: ${different[*]}"
    exit 1
fi
echo "all ${#files[@]} files the same"
