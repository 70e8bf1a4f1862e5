#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The picture of the pointer as the X server shows it on $DISPLAY, in one line: its size, its hot
# spot and a digest of its pixels, so that two readings show the same pointer exactly when alike.
import ctypes
import hashlib
import sys


class CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                ("height", ctypes.c_ushort), ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


def main():
    xlib = ctypes.CDLL("libX11.so.6")
    xfixes = ctypes.CDLL("libXfixes.so.3")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(CursorImage)
    xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("pointer_image.py: no X display to read the pointer from")
    image = xfixes.XFixesGetCursorImage(display)
    if not image:
        sys.exit("pointer_image.py: the X server tells no pointer image")
    cursor = image.contents
    # Each pixel is 32 bits of ARGB in a long of the client's own width.
    pixels = [cursor.pixels[i] & 0xFFFFFFFF for i in range(cursor.width * cursor.height)]
    digest = hashlib.sha256(b"".join(p.to_bytes(4, "little") for p in pixels)).hexdigest()[:16]
    print(f"{cursor.width}x{cursor.height} hot {cursor.xhot},{cursor.yhot} {digest}")


main()
