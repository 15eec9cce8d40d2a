#!/usr/bin/env bash
# The README's test command as a newcomer meets it: on a Debian 12 just bootstrapped (minbase and
# nothing else), as root, in a clone of this project's committed HEAD at /root/project, a folder
# no other user may enter. Whatever `./dev test` needs beyond minbase it must install itself.
# Needs root and the Debian mirror, and takes a while, so it is run by `./dev fresh-test`, not
# by the test suite.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ "$(id -u)" -eq 0 ] || { echo "needs root: debootstrap, chroot and mount"; exit 77; }
project=$(git -C "$here" rev-parse --show-toplevel)
head=$(git -C "$project" rev-parse HEAD)

work=$(mktemp -d /var/tmp/fresh-test.XXXXXX)
root=$work/root
# shellcheck source-path=SCRIPTDIR
source "$here/fresh_root.sh"
trap fresh_cleanup EXIT

started=$SECONDS
fresh_mirror
fresh_bootstrap
echo "bootstrapped in $((SECONDS - started)) s"

git clone --quiet --no-hardlinks "$project" "$root/root/project"
git -C "$root/root/project" checkout --quiet --detach "$head"
chmod 700 "$root/root"
echo "testing $head in /root/project"

status=0
fresh_in_root bash -c 'cd /root/project && ./dev test' || status=$?
echo "./dev test in the fresh root ended with status $status after $((SECONDS - started)) s in all"
[ "$status" -eq 0 ] || fail "the README's test command fails on a fresh Debian 12"
echo "fresh test passed"
