#!/usr/bin/env python3
"""Writes a set of hostile data files into one folder per case, each folder holding the files
that replace the game's own (a PNG, a layout, a word list), for tools/hostile/measure.sh.

    tools/hostile/make_hostile_inputs.py OUTPUT_FOLDER [DATA_FOLDER]

DATA_FOLDER (default: data/ of this repository) gives the game's real files that some cases
start from. Needs python3 only; takes about half a minute and writes about 450 MB.
"""
import os
import struct
import sys
import zlib

here = os.path.dirname(os.path.abspath(__file__))
out = sys.argv[1]
data = sys.argv[2] if len(sys.argv) > 2 else os.path.join(here, "..", "..", "data")


def chunk(kind, payload):
    return struct.pack(">I", len(payload)) + kind + payload + struct.pack(">I", zlib.crc32(kind + payload))


def png(width, height, idat, depth=8, colour=6, interlace=0, extra=b""):
    header = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, interlace)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + extra + idat + chunk(b"IEND", b"")


def write(case, name, content):
    folder = os.path.join(out, case)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(content)


def compressed_zeros(size, level=9):
    """zlib stream of `size` zero bytes, made in pieces so the zeros are never held whole."""
    z = zlib.compressobj(level)
    piece = bytes(1 << 24)
    parts = []
    while size > 0:
        n = min(size, len(piece))
        parts.append(z.compress(piece[:n]))
        size -= n
    parts.append(z.flush())
    return b"".join(parts)


def rows_needed(width, height, bytes_per_pixel):
    return height * (1 + width * bytes_per_pixel)


triangle = open(os.path.join(data, "triangle.png"), "rb").read()
idat_at = triangle.find(b"IDAT") - 4
idat_length = struct.unpack(">I", triangle[idat_at:idat_at + 4])[0]
claims_536_mb = triangle[:idat_at] + struct.pack(">I", 0x20000000) + triangle[idat_at + 4:]

# The image data's length claims 536 MB in a file of a few hundred bytes; the zlib stream is cut,
# so a decoder that reads past the end keeps inflating what its buffer held (13 s before).
write("png_idat_claims_536_mb_cut", "image.png", claims_536_mb[:120])
write("png_idat_claims_536_mb", "image.png", claims_536_mb)
# One flipped byte in the image data: the checksum is wrong.
flipped = bytearray(triangle)
flipped[idat_at + 8 + idat_length // 2] ^= 0x40
write("png_bad_checksum", "image.png", bytes(flipped))
# 16 x 9 pixels whose data unpacks to 1 GB of zeros (about 1 MB of file).
write("png_zlib_bomb_small_header", "image.png", png(16, 9, chunk(b"IDAT", compressed_zeros(1 << 30))))
# 4096 x 4096 pixels whose data unpacks to 256 MB more than they need.
big = rows_needed(4096, 4096, 4)
write("png_zlib_bomb_largest_header", "image.png",
      png(4096, 4096, chunk(b"IDAT", compressed_zeros(big + (256 << 20)))))
# 1000 compressed text chunks of 8 MB each before the picture (8 GB of text, 8 MB of file).
text = chunk(b"zTXt", b"Comment\0\0" + compressed_zeros(8_000_000 - 16))
write("png_text_bomb", "image.png", png(16, 9, triangle[idat_at:triangle.find(b"IEND") - 4], extra=text * 1000))
# 6.6 million empty chunks of an unknown kind: 80 MB of chunk headers.
tiny = triangle[:idat_at] + chunk(b"tuRk", b"") * 6_600_000 + triangle[idat_at:]
write("png_many_chunks", "image.png", tiny)
# The image data of 16 x 9 pixels after 16 million empty stored blocks: 80 MB to inflate for nothing.
raw = zlib.decompress(triangle[idat_at + 8:idat_at + 8 + idat_length])
empty_block = b"\x00\x00\x00\xff\xff"  # not final, stored, length 0
stream = b"\x78\x01" + empty_block * 16_000_000
deflated = zlib.compressobj(9, zlib.DEFLATED, -15)
stream += deflated.compress(raw) + deflated.flush() + struct.pack(">I", zlib.adler32(raw))
write("png_empty_blocks", "image.png", png(16, 9, chunk(b"IDAT", stream)))
# The slowest form of a picture: 16 bits a channel, interlaced, noisy pixels, in 64 KB chunks.
noise = os.urandom(1 << 20)
passes = [(0, 8, 0, 8), (4, 8, 0, 8), (0, 4, 4, 8), (2, 4, 0, 4), (0, 2, 2, 4), (1, 2, 0, 2), (0, 1, 1, 2)]


def slow_png(side):
    z = zlib.compressobj(6)
    parts = []
    offset = 0
    for x0, dx, y0, dy in passes:
        w = (side - x0 + dx - 1) // dx
        h = (side - y0 + dy - 1) // dy
        for _ in range(h):
            row_bytes = w * 8
            start = offset % (len(noise) - row_bytes)
            # Every other byte noisy: about 2:1, so the file stays under 80 MB.
            row = bytearray(row_bytes)
            row[0::2] = noise[start:start + row_bytes // 2]
            parts.append(z.compress(b"\x00" + bytes(row)))
            offset += 4099
    parts.append(z.flush())
    stream = b"".join(parts)
    idat = b"".join(chunk(b"IDAT", stream[i:i + 65536]) for i in range(0, len(stream), 65536))
    return png(side, side, idat, depth=16, interlace=1)


# 4096 a side: 128 MB of image data, more than the game takes.
write("png_16_bit_interlaced_4096", "image.png", slow_png(4096))
# 2880 a side: the largest of this form that the game takes (under 80 MB of image data).
write("png_16_bit_interlaced_2880", "image.png", slow_png(2880))
# 4096 x 4096, 8 bits, stored without compression: the largest file (about 64 MB).
rows = b"".join(b"\x00" + noise[(y * 977) % 65536:(y * 977) % 65536 + 4096 * 4] for y in range(4096))
write("png_largest_stored", "image.png", png(4096, 4096, chunk(b"IDAT", zlib.compress(rows, 0))))
# Five valid 4096 x 4096 pictures in place of the game's five.
five = png(4096, 4096, chunk(b"IDAT", compressed_zeros(rows_needed(4096, 4096, 4))))
for name in ("button.png", "button_small.png", "image.png", "panel.png", "triangle.png"):
    write("png_five_largest", name, five)

# Layouts: the main menu with ten 200-character labels at the largest font size, and the main
# menu with 400 font sizes, each used by a label.
menu = open(os.path.join(data, "main_menu.xml"), encoding="utf-8").read()
labels = '  <font id="huge" file="RobotoMono-Medium.ttf" size="400"/>\n' + "".join(
    '  <label id="l%d" font_id="huge" color_id="light" text="%s"/>\n' % (i, "W" * 200) for i in range(10))
write("layout_ten_huge_labels", "main_menu.xml", menu.replace("</ui>", labels + "</ui>").encode())
sizes = "".join('  <font id="f%d" file="RobotoMono-Medium.ttf" size="%d"/>\n'
                '  <label id="s%d" font_id="f%d" color_id="light" text="A"/>\n' % (i, i + 1, i, i) for i in range(400))
write("layout_400_font_sizes", "main_menu.xml", menu.replace("</ui>", sizes + "</ui>").encode())


# Word list: 110 MB of 11 million distinct words of 9 letters.
def words():
    letters = "abcdefghijklmnopqrstuvwxyz"
    real = open(os.path.join(data, "dictionary.txt"), "rb").read()
    yield real
    for i in range(11_000_000):
        word = []
        for _ in range(9):
            i, r = divmod(i, 26)
            word.append(letters[r])
        yield ("".join(word) + "\n").encode()


folder = os.path.join(out, "words_11_million")
os.makedirs(folder, exist_ok=True)
with open(os.path.join(folder, "dictionary.txt"), "wb") as f:
    batch = []
    for w in words():
        batch.append(w)
        if len(batch) == 100000:
            f.write(b"".join(batch))
            batch = []
    f.write(b"".join(batch))

# The game's own files, as a yardstick.
os.makedirs(os.path.join(out, "baseline"), exist_ok=True)
print("hostile inputs written to", out)
