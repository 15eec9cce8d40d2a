#!/usr/bin/env python3
"""Packs the program's folder into the zip that Windows users unpack, the same bytes from the
same folder: entries in sorted order, each with the time given (the archive's own times are a
local date and time without a zone, so the time is taken as UTC), the same attributes whatever
the umask, and no owner or extra fields.

    make_zip.py ZIP FOLDER SECONDS
"""
import os
import sys
import time
import zipfile


def entries(folder):
    """The folder itself and everything under it, as archive names, directories ending in /."""
    root = os.path.dirname(os.path.abspath(folder))
    found = []
    for path, dirs, files in os.walk(folder):
        found.append(os.path.relpath(path, root) + "/")
        found += [os.path.relpath(os.path.join(path, f), root) for f in files]
    return root, sorted(found)


def main():
    zip_path, folder, seconds = sys.argv[1], sys.argv[2], int(sys.argv[3])
    # The oldest time a zip can hold is the start of 1980.
    stamp = time.gmtime(max(seconds, 315532800))[:6]
    root, names = entries(folder)
    with zipfile.ZipFile(zip_path + ".part", "w") as archive:
        for name in names:
            info = zipfile.ZipInfo(name.replace(os.sep, "/"), date_time=stamp)
            info.create_system = 0  # MS-DOS: attributes as Windows reads them
            if name.endswith("/"):
                info.external_attr = 0x10  # the directory attribute
                archive.writestr(info, b"")
            else:
                info.compress_type = zipfile.ZIP_DEFLATED
                with open(os.path.join(root, name), "rb") as source:
                    archive.writestr(info, source.read(), compresslevel=9)
    os.replace(zip_path + ".part", zip_path)


if __name__ == "__main__":
    main()
