#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints a Windows shortcut's target and working folder, one a line: shortcut.py FILE.lnk"""
import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO, UNICODE = 0x1, 0x2, 0x80
STRINGS = [(0x4, "name"), (0x8, "relative path"), (0x10, "working folder"), (0x20, "arguments"),
           (0x40, "icon")]

data = open(sys.argv[1], "rb").read()
if data[:4] != b"L\0\0\0":
    sys.exit(f"{sys.argv[1]}: not a shortcut")
flags = struct.unpack_from("<I", data, 20)[0]
at = 76
if flags & HAS_ID_LIST:
    at += 2 + struct.unpack_from("<H", data, at)[0]
target = ""
if flags & HAS_LINK_INFO:
    size, header, _, _, base = struct.unpack_from("<5I", data, at)
    suffix = struct.unpack_from("<I", data, at + 24)[0]
    cstring = lambda o: data[o:data.index(b"\0", o)].decode("mbcs" if sys.platform == "win32" else "latin-1")
    target = cstring(at + base) + cstring(at + suffix)
    at += size
strings = {}
for bit, name in STRINGS:
    if flags & bit:
        count = struct.unpack_from("<H", data, at)[0]
        width = 2 if flags & UNICODE else 1
        raw = data[at + 2:at + 2 + count * width]
        strings[name] = raw.decode("utf-16-le" if width == 2 else "latin-1")
        at += 2 + count * width
print(target or strings.get("relative path", ""))
print(strings.get("working folder", ""))
