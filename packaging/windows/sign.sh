#!/usr/bin/env bash
# Prepares one Windows file of the release for its Authenticode signature and, where the build
# has one, gives it: the file is put into its canonical form (pe_canonical.py), then either
#   signed with the release certificate (--pkcs12 and --password-file), its signature kept
#   apart in --signatures-out as NAME.p7s, or
#   given the published signature NAME.p7s from --signatures-in, so that anyone who rebuilds the
#   same sources gets the published signed file byte for byte (a file whose signature is not
#   there stays unsigned, and the build says so),
# or left unsigned. The file keeps its time, which the setup records.
#
#   sign.sh [--pkcs12 FILE --password-file FILE --signatures-out DIR] [--signatures-in DIR]
#           [--ca FILE] FILE NAME
#
# The password is read by osslsigncode from its file and never passes through an argument, the
# environment or the output. --ca names the certificate that an attached signature must chain to,
# where it is not one of the system's authorities (a test's own).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
pkcs12='' password_file='' signatures_out='' signatures_in='' ca=()
while [ $# -gt 2 ]; do
    case "$1" in
    --pkcs12) pkcs12=$2 ;;
    --password-file) password_file=$2 ;;
    --signatures-out) signatures_out=$2 ;;
    --signatures-in) signatures_in=$2 ;;
    --ca) ca=(-CAfile "$2") ;;
    *) echo "sign.sh: unknown option $1" >&2; exit 2 ;;
    esac
    shift 2
done
file=$1 name=$2
stamp=$(stat -c %Y "$file")
trap 'touch -d "@$stamp" "$file"' EXIT
python3 "$here/pe_canonical.py" "$file"
signed=$file.signed
rm -f "$signed"
if [ -n "$pkcs12" ]; then
    osslsigncode sign -pkcs12 "$pkcs12" -readpass "$password_file" -h sha256 \
        -n "LiquidLimit" -i "https://soil-lab.example.org/" -in "$file" -out "$signed" >/dev/null
    mkdir -p "$signatures_out"
    osslsigncode extract-signature -in "$signed" -out "$signatures_out/$name.p7s" >/dev/null
elif [ -n "$signatures_in" ] && [ ! -f "$signatures_in/$name.p7s" ]; then
    echo "sign.sh: no signature $name.p7s in $signatures_in; $name stays unsigned"
    exit 0
elif [ -n "$signatures_in" ]; then
    # osslsigncode checks the signature it attaches against the file and the certificate chain,
    # and fails when either does not hold.
    osslsigncode attach-signature -sigin "$signatures_in/$name.p7s" "${ca[@]}" -in "$file" \
        -out "$signed" >"$signed.log" 2>&1 || { cat "$signed.log" >&2; rm -f "$signed.log"; exit 1; }
    rm -f "$signed.log"
else
    exit 0
fi
mv "$signed" "$file"
