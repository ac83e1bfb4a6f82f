#!/usr/bin/env python3
"""Writes blackcircle.png: a 512 x 512 black image whose alpha is a soft disc
in its centre, opaque to a radius of 140 pixels, half transparent at 185 and
fully transparent from 230 on (a smoothstep between 140 and 230). The
frosted-glass effect uses it as its mask when it is given none. Standard
library only; the build never runs this script, its output is committed.
"""
import pathlib
import struct
import zlib

SIZE = 512
INNER = 140.0
OUTER = 230.0


def alpha(x: int, y: int) -> int:
    centre = SIZE / 2
    r = ((x + 0.5 - centre) ** 2 + (y + 0.5 - centre) ** 2) ** 0.5
    t = min(1.0, max(0.0, (r - INNER) / (OUTER - INNER)))
    return round(255 * (1.0 - t * t * (3.0 - 2.0 * t)))


def chunk(kind: bytes, data: bytes) -> bytes:
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def main() -> None:
    # Grey and alpha, 8 bits each; every row starts with filter type 0.
    rows = b"".join(b"\x00" + bytes(v for x in range(SIZE) for v in (0, alpha(x, y))) for y in range(SIZE))
    png = (b"\x89PNG\r\n\x1a\n"
           + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 4, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(rows, 9))
           + chunk(b"IEND", b""))
    (pathlib.Path(__file__).resolve().parent / "blackcircle.png").write_bytes(png)


if __name__ == "__main__":
    main()
