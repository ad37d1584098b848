#!/usr/bin/env python3
"""The office's backgrounds and the department floor's doors. The company's office grows with
the president's level, from one shabby room over a 1980 Hong Kong back street to a tower floor
over the harbour; the department floor is a lobby with five doors; each department has its room.

This file is the only source of that art. tools/uipack/uipack.py composes the doors' package
(PACKAGES) from it; the build runs `sources.py OFFICES_UI FLOORS_UI` for the pictures' two packages (by their
sizes) and draws data/res/img/office/NAME.jpg from their symbols (company1 .. company10 at
1024 by 768; bg_1 and dpm_1 .. dpm_5 at 1000 by 600)."""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "uipack"))
from art import circle, ellipse, line, poly as art_poly, radial  # noqa: E402
from art import (CREAM, GOLD, GOLD_DARK, GOLD_LIGHT, NEON_CYAN, NEON_PINK, RED, RED_DEEP, SERIF,  # noqa: E402
                 WOOD, WOOD_DARK, WOOD_LIGHT, glow, gold, rect, shape, text, vgrad)

W, H = 1024, 768
# The floor and the rooms are shown stretched from 1000 by 600 to the screen: drawn at the
# screen's size and squeezed into their file.
ROOM_W, ROOM_H = 1000, 600


def poly(*pts, **kw):
    return art_poly(*pts, places=1, **kw)


def hgrad(x, w, *colors):
    n = len(colors) - 1
    return {"linear": [x, 0, x + w, 0], "stops": [[i / n, c] for i, c in enumerate(colors)]}


def rng(seed):
    k = seed
    while True:
        k = (k * 1103515245 + 12345) % 2147483648
        yield k


# ---------------------------------------------------------------- the room shell

class Room:
    """A room in one-point perspective: the back wall (x0, y0)-(x1, y1), the rest reaching the
    picture's edges."""

    def __init__(self, x0, y0, x1, y1):
        self.x0, self.y0, self.x1, self.y1 = x0, y0, x1, y1

    def floor_at(self, t):
        """The floor's left and right edges and its y at depth t (0 the back wall, 1 the front)."""
        return self.x0 * (1 - t), self.x1 + (W - self.x1) * t, self.y1 + (H - self.y1) * t

    def shell(self, wall, side, ceiling, floor):
        x0, y0, x1, y1 = self.x0, self.y0, self.x1, self.y1
        return shape(
            poly(0, 0, W, 0, x1, y0, x0, y0, fill=vgrad(0, y0, *ceiling)),
            poly(0, 0, x0, y0, x0, y1, 0, H, fill=hgrad(0, x0, side[1], side[0])),
            poly(W, 0, x1, y0, x1, y1, W, H, fill=hgrad(x1, W - x1, side[0], side[1])),
            rect(x0, y0, x1 - x0, y1 - y0, vgrad(y0, y1 - y0, *wall)),
            poly(x0, y1, x1, y1, W, H, 0, H, fill=vgrad(y1, H - y1, *floor)),
            line(x0, y0, x0, y1, color="#00000040", width=2), line(x1, y0, x1, y1, color="#00000040", width=2),
            line(0, 0, x0, y0, color="#00000030", width=2), line(W, 0, x1, y0, color="#00000030", width=2),
            rect(x0, y1 - 12, x1 - x0, 12, "#00000030"))

    def floor_lines(self, color, rows=7, cols=12):
        """Tiles or boards: lines that run to the vanishing point and rows that close in."""
        x0, x1, y1 = self.x0, self.x1, self.y1
        cmds = []
        for i in range(cols + 1):
            bx = x0 + (x1 - x0) * i / cols
            fx = -W * 0.6 + W * 2.2 * i / cols
            cmds.append(line(bx, y1, fx, H, color=color, width=1.5))
        t = 0.0
        for i in range(rows):
            t = (i + 1) ** 1.6 / rows ** 1.6
            left, right, y = self.floor_at(t)
            cmds.append(line(left, y, right, y, color=color, width=1.5))
        return shape(*cmds)

    def side_panel(self, left, t0, t1, v0, v1, fill, stroke=None):
        """A flat rectangle on a side wall between depths t0 and t1, heights v0 and v1 (0 the
        ceiling edge, 1 the floor edge)."""
        pts = []
        for t, v in ((t0, v0), (t1, v0), (t1, v1), (t0, v1)):
            if left:
                x = self.x0 * (1 - t)
            else:
                x = self.x1 + (W - self.x1) * t
            top = self.y0 * (1 - t)
            bottom = self.y1 + (H - self.y1) * t
            pts += [x, top + (bottom - top) * v]
        return poly(*pts, fill=fill, stroke=stroke, width=2)


def light_pool(cx, cy, r, color="#fff2c8", alpha=0x50):
    return shape(circle(cx, cy, r, radial(cx, cy, r, (0, "%s%02x" % (color, alpha)), (1, color + "00"))))


def vignette(strength=0xa0):
    return shape(rect(0, 0, W, H, radial(W / 2, H / 2, W * 0.75, (0, "#00000000"), (0.6, "#00000000"),
                                         (1, "#000000%02x" % strength))))


# ---------------------------------------------------------------- views through windows

def street_view(x, y, w, h, seed=3):
    """Tenements across a back street: washing lines, signs, lit windows at dusk."""
    cmds = [rect(x, y, w, h, vgrad(y, h, "#27324a", "#5a4a5a", "#c07a4a"))]
    r = rng(seed)
    bx = x
    while bx < x + w - 8:
        bw = min(60 + next(r) % 60, x + w - bx)
        top = y + 10 + next(r) % (h // 3)
        cmds.append(rect(bx, top, bw, y + h - top, "#3a3438" if next(r) % 2 else "#463c3a"))
        for wy in range(int(top + 10), int(y + h - 10), 20):
            for wx in range(int(bx + 6), int(bx + bw - 12), 16):
                lit = next(r) % 5 == 0
                cmds.append(rect(wx, wy, 9, 11, "#ffd98acc" if lit else "#1c1a20"))
        bx += bw + 4
    for i in range(3):
        ly = y + h * (0.35 + i * 0.18)
        cmds.append(line(x, ly, x + w, ly + 8, color="#00000080", width=1.5))
        for j in range(6):
            cx = x + 20 + j * (w - 40) / 6
            cmds.append(rect(cx, ly + 2 + j % 2 * 2, 14, 18, ["#d9c9a3", "#b3161f", "#3a6a9a"][(i + j) % 3]))
    return shape(*cmds)


def skyline_view(x, y, w, h, seed=7, neon=False):
    """Towers of Central at dusk, with neon on the roofs when the company has risen high."""
    cmds = [rect(x, y, w, h, vgrad(y, h, "#1a2448", "#6a4a78", "#f09060"))]
    r = rng(seed)
    cmds.append(circle(x + w * 0.78, y + h * 0.62, 26, "#ffd9a0c0"))
    bx = x
    while bx < x + w - 8:
        bw = min(40 + next(r) % 50, x + w - bx)
        top = y + h * 0.2 + next(r) % int(h * 0.45)
        cmds.append(rect(bx, top, bw, y + h - top, "#1c2030"))
        for wy in range(int(top + 8), int(y + h - 6), 14):
            for wx in range(int(bx + 5), int(bx + bw - 8), 11):
                if next(r) % 3 == 0:
                    cmds.append(rect(wx, wy, 6, 7, "#ffe3a0b0"))
        bx += bw + 3
    kids = [shape(*cmds)]
    if neon:
        kids.append(shape(rect(x + w * 0.12, y + h * 0.34, 70, 14, NEON_PINK, r=3),
                          rect(x + w * 0.55, y + h * 0.28, 90, 14, NEON_CYAN, r=3),
                          filters=[glow(NEON_PINK, 8, 2)]))
    return kids


def harbour_view(x, y, w, h, seed=11):
    """Victoria Harbour from high above: Kowloon's lights across the water, a junk, a ferry."""
    water = y + h * 0.58
    cmds = [rect(x, y, w, h, vgrad(y, h, "#141c3c", "#4a3a6a", "#e08a5a", "#2a3a5a")),
            circle(x + w * 0.2, y + h * 0.5, 34, "#ffe0a8d0")]
    r = rng(seed)
    bx = x
    while bx < x + w - 6:
        bw = min(24 + next(r) % 40, x + w - bx)
        top = water - 20 - next(r) % int(h * 0.28)
        cmds.append(rect(bx, top, bw, water - top, "#20223a"))
        for wy in range(int(top + 5), int(water - 4), 9):
            for wx in range(int(bx + 3), int(bx + bw - 5), 7):
                if next(r) % 3 == 0:
                    cmds.append(rect(wx, wy, 4, 4, "#ffdc90c0"))
        bx += bw + 2
    cmds.append(rect(x, water, w, y + h - water, vgrad(water, y + h - water, "#3a3a60", "#1a2440", "#0c1224")))
    for i in range(14):
        ry = water + 6 + i * (y + h - water) / 15
        rx = x + (next(r) % int(w * 0.8))
        cmds.append(rect(rx, ry, min(40 + next(r) % 90, x + w - rx), 2, "#ffc07a50"))
    # a junk with its battened sail, and a Star Ferry
    jx, jy = x + w * 0.58, water + (y + h - water) * 0.45
    cmds += [poly(jx, jy, jx + 80, jy, jx + 70, jy + 12, jx + 8, jy + 12, fill="#2a140c"),
             poly(jx + 30, jy - 70, jx + 62, jy - 60, jx + 58, jy - 4, jx + 30, jy - 4, fill="#a0401a"),
             line(jx + 30, jy - 50, jx + 60, jy - 46, jx + 30, jy - 30, jx + 59, jy - 26, color="#5a200a", width=1.5),
             rect(x + w * 0.2, water + 24, 90, 12, "#e0e6d8"), rect(x + w * 0.2 + 10, water + 16, 70, 8, "#3a7a4a")]
    return shape(*cmds)


def window(x, y, w, h, view, frame="#e8e0d0", panes=2, bars=False, blinds=False):
    kids = [shape(rect(x - 10, y - 10, w + 20, h + 24, "#00000030"), rect(x - 8, y - 8, w + 16, h + 16, frame))]
    kids += view if isinstance(view, list) else [view]
    cmds = [rect(x, y, w, h, vgrad(y, h, "#ffffff18", "#ffffff00", "#ffffff10"))]
    for i in range(1, panes):
        cmds.append(rect(x + w * i / panes - 3, y, 6, h, frame))
    cmds.append(rect(x - 8, y + h, w + 16, 10, frame))
    cmds.append(poly(x + w * 0.1, y, x + w * 0.3, y, x + w * 0.05, y + h, x - 0.0, y + h, fill="#ffffff10"))
    if bars:
        for i in range(1, 8):
            cmds.append(rect(x + w * i / 8 - 2, y, 4, h, "#3a3a3a"))
    if blinds:
        for i in range(0, int(h * 0.35), 9):
            cmds.append(rect(x, y + i, w, 6, "#d8cfb8e0"))
    kids.append(shape(*cmds))
    return kids


# ---------------------------------------------------------------- furniture

def desk(cx, top, w, h, wood, trim=None, papers=True):
    d = h * 0.35
    cmds = [ellipse(cx - w * 0.62, top + h - 10, w * 1.24, 34, "#00000050"),
            poly(cx - w / 2, top, cx + w / 2, top, cx + w / 2 + 30, top + d, cx - w / 2 - 30, top + d,
                 fill=vgrad(top, d, wood[0], wood[1])),
            rect(cx - w / 2 - 30, top + d, w + 60, h - d, vgrad(top + d, h - d, wood[1], wood[2]))]
    if trim:
        cmds += [rect(cx - w / 2 - 30, top + d, w + 60, 5, trim), rect(cx - w / 2 - 30, top + h - 6, w + 60, 6, trim)]
    cmds += [rect(cx - w / 2 - 10, top + d + 16, w * 0.28, h - d - 30, "#00000022", r=3),
             rect(cx + w / 2 + 10 - w * 0.28, top + d + 16, w * 0.28, h - d - 30, "#00000022", r=3),
             circle(cx - w / 2 + w * 0.1, top + d + 40, 4, trim or "#a08050"),
             circle(cx + w / 2 - w * 0.1, top + d + 40, 4, trim or "#a08050")]
    if papers:
        cmds += [poly(cx - w * 0.3, top + 6, cx - w * 0.08, top + 4, cx - w * 0.06, top + d - 6, cx - w * 0.32,
                      top + d - 4, fill="#f4efe0"),
                 poly(cx - w * 0.26, top + 10, cx - w * 0.04, top + 8, cx - w * 0.02, top + d - 2, cx - w * 0.28,
                      top + d, fill="#fffaf0")]
    return shape(*cmds)


def phone(x, y, color="#1a1a1a"):
    return shape(ellipse(x - 4, y + 18, 64, 12, "#00000040"), rect(x, y + 6, 56, 18, color, r=6),
                 rect(x - 4, y, 64, 10, color, r=5), circle(x + 28, y + 15, 7, "#d0d0d0"))


def lamp(x, y, shade="#2a6a3a"):
    return shape(ellipse(x - 14, y + 62, 60, 10, "#00000040"), rect(x + 12, y + 20, 6, 44, GOLD_DARK),
                 rect(x, y + 60, 30, 6, GOLD_DARK, r=2),
                 poly(x - 14, y + 24, x + 44, y + 24, x + 32, y, x - 2, y, fill=shade),
                 circle(x + 15, y + 30, 40, radial(x + 15, y + 30, 40, (0, "#fff2b060"), (1, "#fff2b000"))))


def chair(cx, top, color, high=False):
    back = 120 if high else 70
    return shape(ellipse(cx - 60, top + back + 70, 120, 20, "#00000050"),
                 rect(cx - 44, top, 88, back, vgrad(top, back, color[0], color[1]), r=18),
                 rect(cx - 52, top + back - 10, 104, 30, color[1], r=10),
                 rect(cx - 4, top + back + 20, 8, 40, "#2a2a2a"), rect(cx - 36, top + back + 58, 72, 6, "#2a2a2a", r=3))


def plant(x, y, s=1.0):
    cmds = [poly(x - 22 * s, y, x + 22 * s, y, x + 16 * s, y + 40 * s, x - 16 * s, y + 40 * s, fill="#8a4a2a"),
            ellipse(x - 30 * s, y + 34 * s, 60 * s, 12 * s, "#00000040")]
    for i, (dx, dy, c) in enumerate(((-30, -60, "#2e6a34"), (10, -80, "#3a8a40"), (-10, -95, "#4a9a48"),
                                     (25, -50, "#2a5a2e"), (-40, -30, "#3a7a3a"))):
        cmds.append(ellipse(x + dx * s - 14 * s, y + dy * s, 34 * s, 70 * s, c))
    return shape(*cmds)


def cabinet(x, y, w, h, color="#7a8078"):
    cmds = [rect(x + 6, y + 6, w, h, "#00000040"), rect(x, y, w, h, vgrad(y, h, color, "#4a504a"))]
    for i in range(4):
        dy = y + 8 + i * (h - 16) / 4
        cmds += [rect(x + 6, dy, w - 12, (h - 16) / 4 - 6, "#ffffff14", r=2),
                 rect(x + w / 2 - 12, dy + 10, 24, 5, "#d0d0c8", r=2)]
    return shape(*cmds)


def ceiling_fan(cx, y):
    return shape(line(cx, 0, cx, y, color="#2a2a2a", width=3), ellipse(cx - 150, y - 8, 140, 18, "#3a2a1a"),
                 ellipse(cx + 10, y - 8, 140, 18, "#3a2a1a"), circle(cx, y, 14, "#5a4a3a"))


def bulb(cx, y):
    return [shape(line(cx, 0, cx, y, color="#1a1a1a", width=2), circle(cx, y + 8, 9, "#fff6c8")),
            light_pool(cx, y + 8, 160, alpha=0x40)]


def poster(x, y, w, h, colors, frame=GOLD):
    c1, c2, c3 = colors
    return shape(rect(x - 6, y - 6, w + 12, h + 12, frame), rect(x, y, w, h, vgrad(y, h, c1, c2)),
                 circle(x + w / 2, y + h * 0.4, w * 0.28, c3), rect(x + 8, y + h * 0.75, w - 16, 8, CREAM),
                 rect(x + 14, y + h * 0.85, w - 28, 5, "#ffffffa0"))


def trophy(x, y, s=1.0):
    return shape(rect(x - 12 * s, y + 40 * s, 24 * s, 10 * s, "#3a2a1a"), rect(x - 3 * s, y + 26 * s, 6 * s, 14 * s,
                                                                               gold(14 * s, y + 26 * s)),
                 poly(x - 14 * s, y, x + 14 * s, y, x + 8 * s, y + 26 * s, x - 8 * s, y + 26 * s,
                      fill=gold(26 * s, y)), circle(x, y + 2 * s, 14 * s, "#ffe7a060"))


def bookshelf(x, y, w, h, wood, seed=5):
    cmds = [rect(x + 6, y + 6, w, h, "#00000040"), rect(x, y, w, h, wood[2]), rect(x + 6, y + 6, w - 12, h - 12, wood[0])]
    r = rng(seed)
    rows = 4
    for i in range(rows):
        sy = y + 6 + (h - 12) * (i + 1) / rows
        cmds.append(rect(x + 6, sy - 6, w - 12, 6, wood[1]))
        bx = x + 10
        while bx < x + w - 20:
            bw = 8 + next(r) % 10
            bh = (h - 12) / rows - 14 - next(r) % 10
            cmds.append(rect(bx, sy - 6 - bh, bw, bh, ["#6e0b12", "#2a4a6a", "#3a5a2a", "#8a6a2a", "#4a2a4a"]
                             [next(r) % 5]))
            bx += bw + 2
    return shape(*cmds)


def sofa(x, y, w, color):
    return shape(ellipse(x - 10, y + 86, w + 20, 20, "#00000050"), rect(x, y, w, 60, color[0], r=16),
                 rect(x - 16, y + 30, w + 32, 56, vgrad(y + 30, 56, color[0], color[1]), r=14),
                 rect(x + 10, y + 34, w / 2 - 14, 30, "#ffffff18", r=10), rect(x + w / 2 + 4, y + 34, w / 2 - 14, 30,
                                                                               "#ffffff18", r=10))


def chandelier(cx, y):
    cmds = [line(cx, 0, cx, y, color=GOLD_DARK, width=2)]
    for i in range(7):
        dx = (i - 3) * 26
        cmds += [line(cx, y, cx + dx, y + 24 + abs(i - 3) * -4, color=GOLD, width=2),
                 circle(cx + dx, y + 30 - abs(i - 3) * 4, 6, "#fff6d8")]
    return [shape(*cmds, filters=[glow("#ffe7a0", 10, 2)]), light_pool(cx, y + 30, 260, alpha=0x38)]


def calendar(x, y):
    return shape(rect(x, y, 60, 76, "#f4efe0"), rect(x, y, 60, 20, RED), rect(x + 10, y + 30, 40, 30, "#c0b8a0"),
                 line(x + 30, y - 10, x + 30, y, color="#2a2a2a", width=2))


def rug(room, t0, t1, inset, color):
    l0, r0, y0 = room.floor_at(t0)
    l1, r1, y1 = room.floor_at(t1)
    w0, w1 = (r0 - l0) * inset, (r1 - l1) * inset
    c0, c1 = (l0 + r0) / 2, (l1 + r1) / 2
    return shape(poly(c0 - w0 / 2, y0, c0 + w0 / 2, y0, c1 + w1 / 2, y1, c1 - w1 / 2, y1, fill=color[0]),
                 poly(c0 - w0 / 2 + 10, y0 + 6, c0 + w0 / 2 - 10, y0 + 6, c1 + w1 / 2 - 24, y1 - 10,
                      c1 - w1 / 2 + 24, y1 - 10, stroke=color[1], width=3))


# ---------------------------------------------------------------- the company's office

# By tiers of the president's level: walls, side walls, ceiling, floor, floor lines.
OFFICE_LOOK = {
    1: (("#7a8868", "#5e6a50"), ("#4e5842", "#2e3428"), ("#6a705a", "#4a5040"), ("#6a6a62", "#3a3a34"), "#00000030"),
    2: (("#8a9478", "#687258"), ("#56604a", "#343a2e"), ("#747a64", "#525846"), ("#727268", "#404038"), "#00000030"),
    3: (("#c8b894", "#a08c68"), ("#8a7858", "#54462e"), ("#d8d0b8", "#a89c80"), ("#8a6a4a", "#4a3422"), "#00000038"),
    4: (("#cfc09c", "#a89470"), ("#907e5c", "#5a4a32"), ("#e0d8c0", "#b0a488"), ("#94704c", "#503824"), "#00000038"),
    5: ((WOOD_LIGHT, WOOD), (WOOD, WOOD_DARK), ("#e8dcc0", "#b8a888"), ("#8a5a30", "#4a2a14"), "#00000040"),
    6: (("#6a3018", "#40180c"), (WOOD, WOOD_DARK), ("#eee2c6", "#c0b090"), ("#925e32", "#4e2c14"), "#00000040"),
    7: (("#d8cdb8", "#b0a288"), ("#a08e72", "#5e5038"), ("#f0ead8", "#c8bea0"), ("#8a1a20", "#4a0a0e"), "#00000000"),
    8: (("#e0d6c2", "#b8ac92"), ("#a8967a", "#66583e"), ("#f4eee0", "#ccc2a8"), ("#9a1e24", "#520c10"), "#00000000"),
    9: (("#e8e4dc", "#c4beb0"), ("#b8b0a0", "#7a7264"), ("#f8f6f0", "#d4d0c4"), ("#e8e4da", "#a8a49a"), "#ffffff30"),
    10: (("#efece4", "#cac4b6"), ("#c0b8a8", "#807868"), ("#fcfaf4", "#dad6ca"), ("#f0ece2", "#b0aca2"), "#ffffff38"),
}

DESK_WOOD = {1: ("#8a6a44", "#6a4a2a", "#4a3018"), 3: ("#9a6a3a", "#7a4a22", "#4a2a12"),
             5: (WOOD_LIGHT, WOOD, WOOD_DARK), 7: ("#5a1a10", "#3a0c08", "#1c0604"),
             9: ("#2a2a30", "#18181c", "#0c0c10")}


def office(level):
    level = max(1, min(10, level))
    wall, side, ceiling, floor, lines = OFFICE_LOOK[level]
    room = Room(150 - level * 6, 96, 874 + level * 6, 500)
    kids = [room.shell((wall[0], wall[1]), side, ceiling, floor)]
    if lines != "#00000000":
        kids.append(room.floor_lines(lines, rows=6 + level // 2, cols=10 + level))
    if level >= 7:
        kids.append(rug(room, 0.12, 0.9, 0.7, (RED_DEEP, GOLD)))
    # the view: a barred window on a back street, a city window, then glass over the harbour
    if level <= 2:
        kids += window(400, 150, 220 + level * 20, 170, street_view(400, 150, 220 + level * 20, 170), frame="#b8b0a0",
                       bars=True)
        kids.append(shape(rect(room.x0 + 20, 140, 60, 220, "#00000018"), rect(room.x1 - 90, 300, 50, 120,
                                                                                  "#00000014")))
    elif level <= 4:
        ww = 300 + (level - 3) * 60
        kids += window(512 - ww / 2, 140, ww, 200, street_view(512 - ww / 2, 140, ww, 200, seed=level),
                       frame="#f0ead8", panes=3, blinds=True)
    elif level <= 8:
        ww = 380 + (level - 5) * 50
        kids += window(512 - ww / 2, 130, ww, 230, skyline_view(512 - ww / 2, 130, ww, 230, seed=level,
                                                                neon=level >= 7),
                       frame=GOLD if level >= 7 else "#e8dcc0", panes=4)
    else:
        x0, x1 = room.x0 + 10, room.x1 - 10
        kids += window(x0, 110, x1 - x0, 372, harbour_view(x0, 110, x1 - x0, 372, seed=level), frame="#d8d4cc",
                       panes=5 + level - 9)
    # walls: posters, shelves and trophies as the company grows
    if level <= 2:
        kids.append(calendar(room.x0 + 60, 180))
        kids.append(cabinet(room.x1 - 150, 300, 90, 190, "#7a8078"))
    if 3 <= level <= 8:
        wleft = 512 - (300 + (level - 3) * 60 if level <= 4 else 380 + (level - 5) * 50) / 2
        room_for = int((wleft - 20 - (room.x0 + 24)) // 90)
        for i in range(max(0, min(level - 2, 3, room_for))):
            kids.append(poster(room.x0 + 24 + i * 90, 150 + (i % 2) * 20, 66, 96,
                               [("#b3161f", "#3a0a0e", "#ffd98a"), ("#1a3a6a", "#0a1428", "#e0a93a"),
                                ("#2a5a2a", "#0a1a0a", "#ff4fa3")][i]))
    if level >= 4:
        kids.append(bookshelf(room.x1 - 180, 160, 150, 330, DESK_WOOD[5]))
        for i in range(max(0, level - 4)):
            kids.append(trophy(room.x1 - 160 + (i % 3) * 46, 168 + (i // 3) * 80, 0.8))
    if level >= 5:
        kids.append(sofa(room.x0 + 40, 420, 200, (("#6e0b12", "#3a0608") if level < 9 else ("#e8e0d0", "#a8a090"))))
    for i in range(min(level // 3, 2)):
        kids.append(plant(70 if i == 0 else W - 70, 600, 1.3 + level * 0.04))
    # the ceiling: a bare bulb and a fan, then lamps, then chandeliers
    if level <= 2:
        kids.append(ceiling_fan(512, 70))
        kids += bulb(700, 90)
    elif level <= 6:
        kids += [shape(rect(380, 40, 264, 14, "#f8f6e8", r=6), rect(380, 54, 264, 4, "#00000030")),
                 light_pool(512, 200, 360, alpha=0x30)]
    else:
        kids += chandelier(512, 60)
    # the desk with the president's chair behind it
    dw = 260 + level * 24
    tier = max(k for k in DESK_WOOD if k <= level)
    kids.append(chair(512, 380 - level * 3, (("#3a2a1a", "#1c140c") if level < 5 else (("#6e0b12", "#3a0608")
                                                                                        if level < 9 else
                                                                                        ("#1a1a1a", "#0a0a0a"))),
                      high=level >= 5))
    kids.append(desk(512, 470, dw, 120 + level * 4, DESK_WOOD[tier], trim=GOLD if level >= 7 else None))
    kids.append(phone(512 + dw * 0.18, 448, "#b3161f" if level >= 5 else "#1a1a1a"))
    if level >= 3:
        kids.append(lamp(512 - dw * 0.45, 410))
    if level >= 9:
        kids.append(trophy(512 - dw * 0.05, 418, 1.1))
    kids += [light_pool(512, 560, 420, alpha=0x20 + level * 3), vignette(0xb0 - level * 6)]
    return {"type": "sprite", "children": kids}


# ---------------------------------------------------------------- the department floor

LOBBY = Room(30, 80, 994, 648)
# The five doors, by door number: centre x, width, height, foot, sign. The president's office
# opens on the mezzanine, the four departments below it; all of them in the middle of the
# screen, clear of the top bar's quota board on the left and its countdown list on the right.
DOORS = {5: (455, 124, 196, 318, "总裁室"), 1: (200, 96, 214, 640, "产品部"), 2: (335, 96, 214, 640, "明星部"),
         3: (470, 96, 214, 640, "人事部"), 4: (605, 96, 214, 640, "影视部")}
PILLARS = (267, 402, 537)
BALCONY = 318


def door_leaf(cx, w, h, foot, color, inlay):
    x, y = cx - w / 2, foot - h
    cmds = [rect(x - 12, y - 12, w + 24, h + 12, vgrad(y - 12, h + 12, GOLD_LIGHT, GOLD, GOLD_DARK), r=4),
            rect(x - 6, y - 6, w + 12, h + 6, "#1c0b07"),
            rect(x, y, w, h, vgrad(y, h, color[0], color[1]))]
    if w > 110:
        cmds += [rect(cx - 2, y, 4, h, "#00000060")]
        for px in (x + 10, cx + 10):
            cmds += [rect(px, y + 60, w / 2 - 20, h * 0.28, inlay, r=4),
                     rect(px, y + 70 + h * 0.28, w / 2 - 20, h * 0.3, inlay, r=4)]
        cmds += [circle(cx - 10, y + h * 0.62, 5, GOLD), circle(cx + 10, y + h * 0.62, 5, GOLD)]
    else:
        cmds += [rect(x + 12, y + 60, w - 24, h * 0.28, inlay, r=4),
                 rect(x + 12, y + 70 + h * 0.28, w - 24, h * 0.32, inlay, r=4), circle(x + w - 14, y + h * 0.6, 5, GOLD)]
    return shape(*cmds)


def floor_picture():
    room = LOBBY
    kids = [room.shell(("#5a2a1a", "#3a160c"), ("#3a160c", "#1c0a06"), ("#2a120a", "#4a2214"),
                       ("#e8e0d0", "#8a8478")),
            room.floor_lines("#6a645840", rows=5, cols=16)]
    # wallpaper up on the mezzanine, panelled wood below it
    stripes = [rect(room.x0 + i * 28, room.y0, 14, BALCONY - room.y0, "#ffffff08") for i in range(35)]
    kids.append(shape(*stripes, rect(room.x0, BALCONY + 20, room.x1 - room.x0, room.y1 - BALCONY - 20,
                                     vgrad(BALCONY + 20, room.y1 - BALCONY - 20, WOOD_LIGHT, WOOD, WOOD_DARK)),
                      *[rect(room.x0 + 8 + i * 60, 380, 44, 230, "#00000018", r=3) for i in range(16)]))
    for n, (cx, w, h, foot, _) in DOORS.items():
        color = ("#7a1a12", "#3a0a06") if n == 5 else ("#5a2a14", "#2a1008")
        kids.append(light_pool(cx, foot - h - 10, 110, alpha=0x48))
        kids.append(door_leaf(cx, w, h, foot, color, "#00000030"))
    # the mezzanine's floor and its gold railing, in front of the president's door
    posts = [rect(room.x0 + i * 24, BALCONY - 28, 5, 28, GOLD) for i in range(41)]
    kids.append(shape(rect(room.x0, BALCONY, room.x1 - room.x0, 22, vgrad(BALCONY, 22, "#e8dcc0", "#8a7a5a")),
                      rect(room.x0, BALCONY + 20, room.x1 - room.x0, 6, "#00000060"), *posts,
                      rect(room.x0, BALCONY - 32, room.x1 - room.x0, 6, gold(6, BALCONY - 32))))
    # pillars between the department doors, sconces on the mezzanine
    for px in PILLARS:
        kids.append(shape(rect(px - 6, BALCONY + 26, 12, room.y1 - BALCONY - 26,
                               hgrad(px - 6, 12, "#c8a060", GOLD_LIGHT, GOLD_DARK))))
    for sx in (150, 300, 610, 760, 900):
        kids.append(shape(circle(sx, 200, 8, "#fff2c8"), filters=[glow("#ffe7a0", 14, 2.5)]))
        kids.append(light_pool(sx, 200, 70, alpha=0x40))
    # the reception desk beside the doors
    kids.append(shape(rect(740, 560, 230, 88, vgrad(560, 88, WOOD_LIGHT, WOOD_DARK), r=4),
                      rect(734, 552, 242, 12, gold(12, 552), r=3), rect(760, 580, 190, 4, GOLD_DARK)))
    kids.append(star_on_wall(855, 460, 34))
    kids += [plant(80, 640, 1.3), plant(700, 650, 0.9)]
    kids += [light_pool(420, 560, 360, alpha=0x28), vignette(0x90)]
    return kids


def door_button(n):
    cx, w, h, foot, sign = DOORS[n]
    top = foot - h
    pw, ph = (140, 42) if n == 5 else (110, 38)

    def face(over=False, down=False):
        dy = 2 if down else 0
        hit = shape(rect(cx - w / 2, top, w, h, "#ffffff01"))
        plate = shape(rect(cx - pw / 2 - 3, top + 20 + dy, pw + 6, ph + 6, "#00000070", r=8),
                      rect(cx - pw / 2, top + 16 + dy, pw, ph, gold(ph, top + 16 + dy), r=8),
                      rect(cx - pw / 2 + 4, top + 20 + dy, pw - 8, ph - 8, vgrad(top + 20, ph - 8, RED, RED_DEEP), r=6))
        label = text("", cx - pw / 2, top + 16 + dy + (ph - 34) / 2, pw, 34, size=24 if n == 5 else 21,
                     color=GOLD_LIGHT, bold=True, family=SERIF, value=sign, mouse=False,
                     filters=[glow("#ff9a2a", 6, 1.4, 0.7)])
        kids = [hit, plate, label]
        if over:
            kids.insert(1, shape(rect(cx - w / 2 - 4, top - 4, w + 8, h + 4, None, r=4, stroke=NEON_CYAN, width=3),
                                 filters=[glow(NEON_CYAN, 12, 2.5)]))
        if down:
            kids.insert(1, shape(rect(cx - w / 2, top, w, h, "#00000030")))
        return {"type": "sprite", "children": kids}

    return {"type": "button", "name": "itemsLine%d" % n, "up": face(), "over": face(over=True),
            "down": face(over=True, down=True)}


def president():
    """The doors' package: one door button for each department, over the floor's doors."""
    return {"kxui": 1, "stage": {"width": W, "height": H},
            "root": {"children": [door_button(n) for n in range(1, 6)]}}


# ---------------------------------------------------------------- the departments' rooms

def cd_shelves(x, y, w, h, seed):
    cmds = [rect(x + 6, y + 6, w, h, "#00000040"), rect(x, y, w, h, "#4a4c54"), rect(x + 6, y + 6, w - 12, h - 12,
                                                                                     "#2a2c34")]
    r = rng(seed)
    for i in range(5):
        sy = y + 6 + (h - 12) * (i + 1) / 5
        cmds.append(rect(x + 6, sy - 5, w - 12, 5, "#8a8c94"))
        for j in range(int((w - 20) // 9)):
            cmds.append(rect(x + 10 + j * 9, sy - 5 - 40, 7, 40, ["#e0e4ec", "#b3161f", "#e0a93a", "#3de8ff",
                                                                   "#ff4fa3"][next(r) % 5]))
    return shape(*cmds)


def burner(x, y):
    cmds = [rect(x + 8, y + 8, 240, 150, "#00000040"), rect(x, y, 240, 150, vgrad(y, 150, "#d8dce4", "#8a8e98"), r=8)]
    for i in range(4):
        cmds += [rect(x + 16, y + 18 + i * 32, 150, 22, "#2a2c34", r=3), rect(x + 176, y + 24 + i * 32, 12, 10,
                                                                              "#3dff7a" if i % 2 else "#ff4a3a",
                                                                              r=2)]
    cmds.append(circle(x + 214, y + 110, 18, radial(x + 214, y + 110, 18, (0, "#f0f4ff"), (0.5, "#9ab0e0"),
                                                    (1, "#e0a0e0"))))
    return shape(*cmds)


def boxes(x, y):
    cmds = []
    for i, (dx, dy, w, h) in enumerate(((0, 40, 110, 80), (100, 50, 90, 70), (30, -20, 90, 60))):
        cmds += [rect(x + dx, y + dy, w, h, vgrad(y + dy, h, "#c8a070", "#8a6a40")),
                 rect(x + dx + w / 2 - 8, y + dy, 16, h, "#e0c898a0")]
    return shape(*cmds)


def vanity(x, y):
    cmds = [rect(x - 10, y - 10, 260, 200, GOLD_DARK, r=10), rect(x, y, 240, 180, vgrad(y, 180, "#c8d8e8", "#6a7a8a"),
                                                                   r=6),
            poly(x + 30, y, x + 90, y, x + 40, y + 180, x - 0, y + 180, fill="#ffffff30")]
    bulbs = [circle(x - 10 + i * 260 / 6, y - 10, 9, "#fff6c8") for i in range(7)]
    bulbs += [circle(x - 10, y + i * 40, 9, "#fff6c8") for i in range(1, 5)]
    bulbs += [circle(x + 250, y + i * 40, 9, "#fff6c8") for i in range(1, 5)]
    return [shape(*cmds), shape(*bulbs, filters=[glow("#ffe7a0", 12, 2.5)]),
            shape(rect(x - 30, y + 190, 300, 26, WOOD_LIGHT, r=4), rect(x - 20, y + 216, 280, 60, WOOD, r=4))]


def rack(x, y, w):
    cmds = [rect(x, y, w, 6, "#c0c0c8"), rect(x, y, 6, 250, "#c0c0c8"), rect(x + w - 6, y, 6, 250, "#c0c0c8")]
    colors = ["#b3161f", "#e0a93a", "#3a6a9a", "#ff4fa3", "#fff3d6", "#2a5a2a", "#6a2a6a"]
    for i in range(int(w // 34)):
        cx = x + 20 + i * 34
        cmds += [line(cx, y + 6, cx, y + 20, color="#c0c0c8", width=2),
                 poly(cx - 18, y + 20, cx + 18, y + 20, cx + 24, y + 190, cx - 24, y + 190, fill=colors[i % len(colors)])]
    return shape(*cmds)


def star_on_wall(cx, cy, r):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts += [cx + rr * math.cos(a), cy + rr * math.sin(a)]
    return shape(poly(*pts, fill=gold(2 * r, cy - r)), filters=[glow("#ffd98a", 10, 2)])


def notice_board(x, y, w, h):
    cmds = [rect(x - 8, y - 8, w + 16, h + 16, WOOD), rect(x, y, w, h, "#b08a5a")]
    r = rng(17)
    for i in range(9):
        px, py = x + 12 + (i % 3) * (w - 24) / 3, y + 12 + (i // 3) * (h - 24) / 3
        cmds += [rect(px, py, (w - 24) / 3 - 10, (h - 24) / 3 - 10, ["#fffaf0", "#fff0a0", "#d8f0ff"][next(r) % 3]),
                 circle(px + (w - 24) / 6 - 5, py + 4, 4, RED)]
    return shape(*cmds)


def camera(x, y):
    return shape(line(x, y + 70, x - 70, y + 240, color="#2a2a2a", width=6),
                 line(x, y + 70, x + 70, y + 240, color="#2a2a2a", width=6),
                 line(x, y + 70, x, y + 250, color="#2a2a2a", width=6),
                 rect(x - 60, y, 120, 74, "#1a1a1e", r=8), circle(x - 30, y - 20, 28, "#2a2a30"),
                 circle(x + 26, y - 20, 28, "#2a2a30"), rect(x + 60, y + 22, 50, 30, "#2a2a30", r=4),
                 circle(x + 110, y + 37, 16, radial(x + 110, y + 37, 16, (0, "#6a8aff"), (1, "#1a1a30"))))


def spotlight(x, y, aim_x, aim_y):
    return [shape(poly(x, y, aim_x - 150, aim_y, aim_x + 150, aim_y, fill={"linear": [x, y, aim_x, aim_y], "stops": [
        [0, "#fff6d060"], [1, "#fff6d000"]]})),
            shape(line(x, y, x, 0, color="#2a2a2a", width=4), rect(x - 26, y - 18, 52, 36, "#2a2a2a", r=6),
                  circle(x, y + 14, 16, "#fff6d8"))]


def clapper(x, y):
    return shape(rect(x, y + 20, 120, 80, "#1a1a1a"), poly(x, y + 20, x + 120, y, x + 124, y + 16, x + 4, y + 36,
                                                         fill="#1a1a1a"),
                 *[poly(x + 10 + i * 24, y + 18 - i * 4, x + 22 + i * 24, y + 16 - i * 4, x + 26 + i * 24,
                        y + 32 - i * 4, x + 14 + i * 24, y + 34 - i * 4, fill="#f0f0f0") for i in range(5)],
                 rect(x + 10, y + 50, 100, 3, "#f0f0f0"), rect(x + 10, y + 72, 100, 3, "#f0f0f0"))


def dpm_picture(n):
    if n == 5:
        return office(10)["children"]
    looks = {1: (("#4a5a6a", "#2a3440"), ("#2a3440", "#141a20"), ("#3a4450", "#5a6470"), ("#8a9098", "#4a5058")),
             2: (("#6a2a4a", "#3a1428"), ("#3a1428", "#1c0a14"), ("#4a1a30", "#6a2a48"), ("#3a1a2a", "#1a0a12")),
             3: (("#c8c0a8", "#9a9278"), ("#8a826a", "#54503e"), ("#e0dac8", "#b0aa94"), ("#6a6a5a", "#3a3a30")),
             4: (("#1a2a1a", "#0c140c"), ("#141414", "#0a0a0a"), ("#101010", "#202020"), ("#3a3a3a", "#1a1a1a"))}
    wall, side, ceiling, floor = looks[n]
    room = Room(150, 96, 874, 500)
    kids = [room.shell(wall, side, ceiling, floor), room.floor_lines("#00000030", rows=7, cols=12)]
    if n == 1:
        kids += [cd_shelves(room.x0 + 20, 150, 220, 340, 1), cd_shelves(room.x1 - 240, 150, 220, 340, 2),
                 shape(rect(372, 450, 280, 24, "#6a6e78", r=3), rect(384, 474, 12, 30, "#3a3e48"),
                       rect(628, 474, 12, 30, "#3a3e48")),
                 burner(392, 300), boxes(640, 440), boxes(90, 560),
                 shape(rect(380, 120, 264, 150, "#ffffff10", r=6))]
        kids += window(400, 130, 224, 140, skyline_view(400, 130, 224, 140, seed=4), frame="#c0c4cc", panes=2)
    elif n == 2:
        kids.append(shape(rect(room.x0, room.y0, room.x1 - room.x0, 240, vgrad(room.y0, 240, "#8a1a3a", "#4a0a20"))))
        kids += [star_on_wall(512, 170, 60), star_on_wall(360, 200, 30), star_on_wall(664, 200, 30)]
        kids += vanity(room.x0 + 40, 220) + [rack(room.x1 - 300, 220, 260)]
        kids += [poster(420, 280, 80, 110, ("#ff4fa3", "#3a0a2a", "#ffe7a0")),
                 poster(524, 280, 80, 110, ("#3de8ff", "#0a2a3a", "#fff3d6"))]
        kids.append(sofa(380, 460, 260, ("#b3161f", "#6e0b12")))
    elif n == 3:
        kids += [notice_board(room.x0 + 40, 150, 200, 150), cabinet(room.x1 - 130, 280, 90, 210),
                 cabinet(room.x1 - 230, 280, 90, 210, "#8a9088"), calendar(520, 150)]
        kids += window(300, 140, 190, 130, street_view(300, 140, 190, 130, seed=9), frame="#e8e0d0", panes=2,
                       blinds=True)
        for dx in (300, 724):
            kids.append(chair(dx, 380, ("#2a3a5a", "#141c2c")))
            kids.append(desk(dx, 470, 220, 110, DESK_WOOD[3]))
            kids.append(lamp(dx - 90, 410, "#3a5a8a"))
        kids.append(plant(980, 600, 1.3))
    else:
        kids.append(shape(rect(room.x0 + 60, room.y0 + 20, room.x1 - room.x0 - 120, 380,
                               vgrad(room.y0 + 20, 380, "#2a6a3a", "#1a4a28")),
                          rect(room.x0 + 60, room.y0 + 20, room.x1 - room.x0 - 120, 10, "#0a0a0a")))
        kids.append(shape(*[rect(room.x0 + 60 + i * 60, room.y0 + 30, 30, 370, "#ffffff06") for i in range(12)]))
        kids += spotlight(220, 120, 560, 540) + spotlight(820, 120, 480, 540)
        kids += [camera(300, 360), clapper(640, 520), chair(760, 420, (("#1a1a1a", "#0a0a0a")))]
        kids.append(shape(rect(740, 440, 60, 10, "#e0a93a"), rect(700, 400, 8, 80, "#8a6a2a")))
    kids.append(vignette(0xa0))
    return kids


def squeezed(children):
    """Drawn at the screen's size, stored at the floor pictures' own."""
    # Inside a plain sprite: whoever draws the symbol may set its own scale.
    return {"type": "sprite", "children": [{"type": "sprite", "scaleX": ROOM_W / W, "scaleY": ROOM_H / H,
                                            "children": children}]}


def offices():
    lib = {"company%d" % n: office(n) for n in range(1, 11)}
    return {"kxui": 1, "stage": {"width": W, "height": H}, "library": lib, "root": {"children": []}}


def floors():
    lib = {"bg_1": squeezed(floor_picture())}
    for n in range(1, 6):
        lib["dpm_%d" % n] = squeezed(dpm_picture(n))
    return {"kxui": 1, "stage": {"width": ROOM_W, "height": ROOM_H}, "library": lib, "root": {"children": []}}


PACKAGES = {"president": president}


def write(path, package):
    # Written whole or not at all, so an interrupted build never leaves half a package.
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        json.dump(package, f, ensure_ascii=False, separators=(",", ":"))
        f.write("\n")
    os.replace(tmp, path)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: sources.py OFFICES_UI FLOORS_UI")
    write(sys.argv[1], offices())
    write(sys.argv[2], floors())
