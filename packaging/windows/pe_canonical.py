#!/usr/bin/env python3
"""Puts a Windows program or DLL into the form that an Authenticode signature leaves it in once it
is taken off again: the file padded with zeros to a multiple of 8 bytes, where the signature
table would begin, and the PE header's checksum the one of those bytes. osslsigncode writes
both when it signs or removes a signature; with them already so, the signed file less its
signature is the unsigned file, byte for byte.

    pe_canonical.py FILE
"""
import struct
import sys


def checksum(data, field):
    """The PE image checksum: the file as 16-bit words added with carry, the checksum field counted
    as zero, plus the file's length."""
    total = 0
    padded = data + b"\0" * (len(data) % 2)
    for (word,) in struct.iter_unpack("<H", padded):
        total += word
        total = (total & 0xFFFF) + (total >> 16)
    for (word,) in struct.iter_unpack("<H", data[field:field + 4]):
        total -= word
        if total < 0:
            total += 0xFFFF
    total = (total & 0xFFFF) + (total >> 16)
    return (total + len(data)) & 0xFFFFFFFF


def main():
    path = sys.argv[1]
    with open(path, "rb") as source:
        data = source.read()
    if data[:2] != b"MZ":
        sys.exit(f"pe_canonical: {path} is not a PE file")
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        sys.exit(f"pe_canonical: {path} is not a PE file")
    data = bytearray(data + b"\0" * (-len(data) % 8))
    field = pe + 24 + 64  # the optional header's CheckSum, in PE32 and PE32+ alike
    struct.pack_into("<I", data, field, 0)
    struct.pack_into("<I", data, field, checksum(bytes(data), field))
    with open(path, "wb") as target:
        target.write(data)


if __name__ == "__main__":
    main()
