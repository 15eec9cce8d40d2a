#!/usr/bin/env bash
# Assembles the static web page in OUT (default build/web): the page's files, the icons, the
# service worker with the list of what it keeps and a version made from their contents, and a
# zip of it all beside OUT. The number core (OUT/core) is built beforehand by the core's build;
# where it is missing, the page's stand-in takes its place and the script says so.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/web}
mkdir -p "$out/icons" "$out/core"
cp web/page/index.html web/page/style.css web/page/manifest.webmanifest "$out/"
for module in web/page/*.mjs; do
    [ "$(basename "$module")" = core_stub.mjs ] || cp "$module" "$out/"
done
cp packaging/icons/liquidlimit.svg packaging/icons/liquidlimit-{128,256,512}.png "$out/icons/"
if [ ! -f "$out/core/liquidlimit_core.wasm" ]; then
    echo "web: no WebAssembly core in $out/core; using the JavaScript stand-in" >&2
    cp web/page/core_stub.mjs "$out/core/core.mjs"
fi

# What the service worker keeps: every file but itself, the page's address first.
mapfile -t files < <(cd "$out" && find . -type f ! -name sw.js | sed 's|^\./||' | LC_ALL=C sort)
version=$(cd "$out" && sha256sum "${files[@]}" | sha256sum | cut -c1-16)
list=$(printf "'./', "; printf "'%s', " "${files[@]}")
sed -e "s|'VERSION'|'$version'|" -e "s|/\* FILES \*/|${list%, }|" web/page/sw.js >"$out/sw.js"

zip=$(realpath "$(dirname "$out")")/liquidlimit-web.zip
rm -f "$zip"
(cd "$out" && python3 -m zipfile -c "$zip" ./*)
echo "web: $out ($(du -sk "$out" | cut -f1) KB), $zip"
