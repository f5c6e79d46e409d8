#!/usr/bin/env python3
"""Draws the GUI_ZEBRIX program icon and writes it out.

The picture is a small application window: a dark outline, a dark-blue title
bar and a white client area with a yellow cog wheel in it.  It is described
once, in unit coordinates (0..1 across the icon), and rasterised at every size
with the 16 colours of the VGA palette, so every file shows the same drawing:

  mainicon.ico              32x32 and 16x16, 16 colours, for the Windows build
  icons/gui_zebrix-N.png    N = 16, 32, 48, 64, 128, 256, RGBA, for Qt and
                            the desktop entry

Run it from anywhere; it writes next to itself.  Only the standard library is
used (zlib and struct do the encoding).
"""

import math
import os
import struct
import zlib

# The 16-colour VGA palette, in the order icon files use it.
PALETTE = [
    (0x00, 0x00, 0x00),  # 0 black
    (0x80, 0x00, 0x00),  # 1 dark red
    (0x00, 0x80, 0x00),  # 2 dark green
    (0x80, 0x80, 0x00),  # 3 olive (dark yellow)
    (0x00, 0x00, 0x80),  # 4 dark blue
    (0x80, 0x00, 0x80),  # 5 purple
    (0x00, 0x80, 0x80),  # 6 teal
    (0xC0, 0xC0, 0xC0),  # 7 light grey
    (0x80, 0x80, 0x80),  # 8 dark grey
    (0xFF, 0x00, 0x00),  # 9 red
    (0x00, 0xFF, 0x00),  # 10 green
    (0xFF, 0xFF, 0x00),  # 11 yellow
    (0x00, 0x00, 0xFF),  # 12 blue
    (0xFF, 0x00, 0xFF),  # 13 magenta
    (0x00, 0xFF, 0xFF),  # 14 cyan
    (0xFF, 0xFF, 0xFF),  # 15 white
]

BLACK, DARK_BLUE, OLIVE, LIGHT_GREY, YELLOW, WHITE = 0, 4, 3, 7, 11, 15
NONE = -1  # transparent

ICO_SIZES = (32, 16)
PNG_SIZES = (16, 32, 48, 64, 128, 256)

# ---------------------------------------------------------------------------
# The drawing, in unit coordinates.  x grows to the right, y downwards.

WINDOW = (0.0, 0.0625, 1.0, 0.9375)  # left, top, right, bottom
FRAME = 0.025                        # outline width of the window
TITLE_HEIGHT = 0.1875                # from the window's top edge
CLOSE_BOX = 0.11                     # side of the box at the title's right end
CLOSE_BOX_MIN_PX = 32                # drawn from this icon size up

COG_RADIUS = 0.31        # out to the tips of the teeth
COG_ROOT = 0.22          # out to the bottom of the gaps between them
COG_HOLE = 0.09
COG_TEETH = 8            # the first one points straight to the right
COG_TOOTH_ROOT = 0.085   # half-width of a tooth at its root
COG_TOOTH_TIP = 0.07     # and at its tip
COG_OUTLINE = 0.03

# At 16 pixels the rasterised cog turns into a ring with bumps, so that size
# gets the cog drawn by hand, pixel by pixel, and centred where the rasterised
# one would be.  o = outline, Y = cog, space = client area, . = untouched.
COG_BY_HAND = {
    16: """
...oooo...
.oooYYooo.
.oYYYYYYo.
.oYYooYYo.
oYYo  oYYo
oYYo  oYYo
.oYYooYYo.
.oYYYYYYo.
.oooYYooo.
...oooo...
""",
}


def stroke_px(width, size):
    """A stroke width in whole pixels, never thinner than one pixel."""
    return max(1, round(width * size))


def snap(value, size):
    return round(value * size)


def in_cog(x, y, radius):
    """Whether the point (x, y), taken from the cog's centre, lies on a cog
    whose teeth reach out to `radius`; the hole is not on the cog."""
    r = math.hypot(x, y) / radius
    if r < COG_HOLE / COG_RADIUS or r > 1.0:
        return False
    root = COG_ROOT / COG_RADIUS
    if r <= root:
        return True
    pitch = 2 * math.pi / COG_TEETH
    angle = math.atan2(y, x) % pitch
    off = min(angle, pitch - angle) * r  # arc distance from the tooth's axis
    t = (r - root) / (1.0 - root)
    half = (COG_TOOTH_ROOT + (COG_TOOTH_TIP - COG_TOOTH_ROOT) * t) / COG_RADIUS
    return off <= half


def outline_of(mask, width):
    """Pixels of `mask` lying within `width` pixels of a pixel outside it."""
    size = len(mask)
    offsets = [(dx, dy) for dy in range(-width, width + 1)
               for dx in range(-width, width + 1)
               if (dx or dy) and dx * dx + dy * dy <= width * width]
    result = [[False] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            if not mask[y][x]:
                continue
            for dx, dy in offsets:
                nx, ny = x + dx, y + dy
                if not (0 <= nx < size and 0 <= ny < size) or not mask[ny][nx]:
                    result[y][x] = True
                    break
    return result


def draw_by_hand(img, art, cx, cy):
    colours = {"o": OLIVE, "Y": YELLOW, " ": WHITE}
    rows = art.strip("\n").split("\n")
    top = round(cy - len(rows) / 2)
    left = round(cx - len(rows[0]) / 2)
    for j, row in enumerate(rows):
        for i, ch in enumerate(row):
            if ch in colours:
                img[top + j][left + i] = colours[ch]


def draw_cog(img, cx, cy, radius, outline, clip):
    """Rasterises the cog around the point (cx, cy), in pixels, inside the
    rectangle `clip`: a pixel is on the cog when at least half of it is, and
    the cog's pixels within
    `outline` pixels of its edge (the hole's included) take the outline
    colour."""
    size = len(img)
    samples = 8
    cog = [[False] * size for _ in range(size)]
    for y in range(clip[1], clip[3]):
        for x in range(clip[0], clip[2]):
            hits = 0
            for sy in range(samples):
                for sx in range(samples):
                    px = x + (sx + 0.5) / samples - cx
                    py = y + (sy + 0.5) / samples - cy
                    if in_cog(px, py, radius):
                        hits += 1
            cog[y][x] = hits * 2 >= samples * samples
    edge = outline_of(cog, outline)
    for y in range(size):
        for x in range(size):
            if cog[y][x]:
                img[y][x] = OLIVE if edge[y][x] else YELLOW


def render(size):
    """The drawing at `size` x `size` pixels: rows of palette indices, NONE
    where the icon is transparent."""
    img = [[NONE] * size for _ in range(size)]

    # The window: outline, white client area, dark-blue title bar.
    left, top = snap(WINDOW[0], size), snap(WINDOW[1], size)
    right, bottom = snap(WINDOW[2], size), snap(WINDOW[3], size)
    frame = stroke_px(FRAME, size)
    title_bottom = top + snap(TITLE_HEIGHT, size)
    for y in range(top, bottom):
        for x in range(left, right):
            edge = (x < left + frame or x >= right - frame
                    or y < top + frame or y >= bottom - frame)
            if edge:
                img[y][x] = BLACK
            elif y < title_bottom:
                img[y][x] = DARK_BLUE
            else:
                img[y][x] = WHITE

    # The close box at the right end of the title bar.
    if size >= CLOSE_BOX_MIN_PX:
        inner_top = top + frame
        bar = title_bottom - inner_top
        side = max(3, snap(CLOSE_BOX, size))
        side = min(side, bar - 2)
        box_top = inner_top + (bar - side) // 2
        box_right = right - frame - (bar - side) // 2
        box_left = box_right - side
        for y in range(box_top, box_top + side):
            for x in range(box_left, box_right):
                edge = (x == box_left or x == box_right - 1
                        or y == box_top or y == box_top + side - 1)
                img[y][x] = BLACK if edge and side >= 5 else LIGHT_GREY

    # The cog, centred in the client area.
    client_top, client_bottom = title_bottom, bottom - frame
    client_left, client_right = left + frame, right - frame
    cx = (client_left + client_right) / 2
    cy = (client_top + client_bottom) / 2
    if size in COG_BY_HAND:
        draw_by_hand(img, COG_BY_HAND[size], cx, cy)
    else:
        draw_cog(img, cx, cy, COG_RADIUS * size, stroke_px(COG_OUTLINE, size),
                 (client_left, client_top, client_right, client_bottom))

    return img


# ---------------------------------------------------------------------------
# Encoders.

def png_bytes(img):
    size = len(img)
    raw = bytearray()
    for row in img:
        raw.append(0)  # no filter
        for index in row:
            if index == NONE:
                raw += b"\0\0\0\0"
            else:
                raw += bytes(PALETTE[index]) + b"\xff"

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def dib_bytes(img):
    """One icon image: BITMAPINFOHEADER, 16-entry palette, 4-bit colour
    bitmap, 1-bit transparency mask; both bitmaps bottom-up, rows padded to
    four bytes."""
    size = len(img)
    xor_stride = ((size * 4 + 31) // 32) * 4
    and_stride = ((size + 31) // 32) * 4
    xor = bytearray()
    mask = bytearray()
    for row in reversed(img):
        line = bytearray(xor_stride)
        bits = bytearray(and_stride)
        for x, index in enumerate(row):
            if index == NONE:
                bits[x // 8] |= 0x80 >> (x % 8)
                index = 0
            line[x // 2] |= index << (4 if x % 2 == 0 else 0)
        xor += line
        mask += bits
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0,
                         len(xor) + len(mask), 0, 0, 16, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    return header + palette + bytes(xor) + bytes(mask)


def ico_bytes(images):
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    blobs = []
    for img in images:
        size = len(img)
        blob = dib_bytes(img)
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 16, 0, 1, 4,
                           len(blob), offset)
        offset += len(blob)
        blobs.append(blob)
    return out + b"".join(blobs)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    images = {size: render(size) for size in set(PNG_SIZES) | set(ICO_SIZES)}
    os.makedirs(os.path.join(here, "icons"), exist_ok=True)
    for size in PNG_SIZES:
        with open(os.path.join(here, "icons", f"gui_zebrix-{size}.png"), "wb") as f:
            f.write(png_bytes(images[size]))
    with open(os.path.join(here, "mainicon.ico"), "wb") as f:
        f.write(ico_bytes([images[size] for size in ICO_SIZES]))


if __name__ == "__main__":
    main()
