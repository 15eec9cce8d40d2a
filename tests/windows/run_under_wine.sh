#!/usr/bin/env bash
# Runs one Windows test program under Wine, in a Wine prefix and on an Xvfb display of its own,
# and exits with the program's exit code. The Windows build makes it CTest's emulator, so every
# add_test() of a test program goes through it.
#
#   run_under_wine.sh [--path=DIR]... [--env=NAME=VALUE]... [--reg=FILE.reg]... [--session=SCRIPT]
#                     -- PROGRAM.exe [ARGS...]
#
#   --path=DIR        a folder of DLLs (Qt's, MinGW's runtime) on the Windows search path
#   --env=NAME=VALUE  a variable on the Windows side (the host's QT_* variables are passed too)
#   --reg=FILE        registry settings imported before the program starts
#   --session=SCRIPT  instead of running the program, runs SCRIPT PROGRAM ARGS... on the host with
#                     the session's WINEPREFIX and DISPLAY set and wine_session.sh's functions at
#                     hand (exported), for a test that drives the program from outside
#
# WINE_KEEP=1 keeps the scratch folder (prefix, logs) for a look afterwards.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=wine_session.sh
. "$here/wine_session.sh"

paths=() envs=() regs=() session=
while [ $# -gt 0 ]; do
    case "$1" in
    --path=*) paths+=("${1#--path=}") ;;
    --env=*) envs+=("${1#--env=}") ;;
    --reg=*) regs+=("${1#--reg=}") ;;
    --session=*) session=${1#--session=} ;;
    --) shift; break ;;
    *) break ;;
    esac
    shift
done
[ $# -gt 0 ] || { echo "usage: $0 [options] -- PROGRAM.exe [ARGS...]" >&2; exit 2; }

wine_session_start
windows_path=
for dir in "${paths[@]}"; do
    windows_path+="${windows_path:+;}$(winepath_of "$dir")"
done
export WINEPATH=$windows_path
for assignment in "${envs[@]}"; do
    wine_session_env "${assignment%%=*}" "${assignment#*=}"
done
wine_session_apply
for reg in "${regs[@]}"; do
    wine_session_reg "$reg"
done

status=0
if [ -n "$session" ]; then
    export WINE WINE_SCRATCH
    export -f wine_run winepath_of wine_session_reg wine_reg_string
    "$session" "$@" || status=$?
else
    wine_run "$@" || status=$?
fi
exit "$status"
