#!/usr/bin/env python3
"""The item pictures the client loads from res/img/goods/: one per row of table item
({item_image}.jpg, and {item_id}.jpg where that differs: an emblem of the item's type on the
colour of its stage), the three reward codes -1 (HK dollars), -2 (diamonds) and -3 (prestige),
and the random talent books of tiers 1 to 3 (5010001.jpg, 5020001.jpg, 5030001.jpg).

The build runs `sources.py ITEMS_UI` and draws each symbol of the package, named as its
picture, with uipreview (CMakeLists.txt reads the same table for the names)."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tools", "uipack"))
from art import write_package, star_points, circle as art_circle, line, poly as art_poly, radial  # noqa: E402
from art import GOLD, GOLD_DARK, GOLD_LIGHT, INK, NEON_CYAN, NEON_PINK, RED, RED_DEEP, glow, rect, shape, vgrad  # noqa: E402

S = 160
C = S / 2

# Ground colours by item stage 1 to 5: grey-blue, green, blue, purple, gold.
STAGES = {1: ("#4a5a6a", "#161c24"), 2: ("#2f7a4a", "#0c2616"), 3: ("#2f5a9a", "#0c1830"),
          4: ("#7a3a9a", "#220c2e"), 5: ("#a8781a", "#3a2406")}


def poly(*pts, **kw):
    return art_poly(*pts, places=2, **kw)


def circle(*c, **kw):
    return art_circle(*c, places=2, **kw)


def star(cx, cy, r, fill, inner=0.45, stroke=GOLD_DARK):
    return poly(*star_points(cx, cy, r, inner), fill=fill, stroke=stroke, width=2)


def ground(top, bottom):
    return shape(rect(0, 0, S, S, vgrad(0, S, top, bottom), r=14),
                 circle(C, 44, 90, fill=radial(C, 44, 90, (0, "#ffffff38"), (1, "#ffffff00"))))


def rim(color=GOLD):
    return shape(rect(2, 2, S - 4, S - 4, None, r=13, stroke=color, width=4),
                 rect(8, 8, S - 16, S - 16, None, r=9, stroke="#00000055", width=1.5))


def gift():
    return [rect(36, 66, 88, 62, vgrad(66, 62, RED, RED_DEEP), r=4, stroke=GOLD_DARK, width=2),
            rect(30, 52, 100, 20, vgrad(52, 20, "#e0323a", RED), r=3, stroke=GOLD_DARK, width=2),
            rect(72, 52, 16, 76, GOLD), poly(80, 52, 52, 30, 50, 50, fill=GOLD, stroke=GOLD_DARK, width=2),
            poly(80, 52, 108, 30, 110, 50, fill=GOLD, stroke=GOLD_DARK, width=2), circle(80, 52, 7, fill=GOLD_LIGHT)]


def bottle():
    return [rect(66, 28, 28, 22, vgrad(28, 22, "#d8dce8", "#7a8090"), r=4),
            poly(62, 50, 98, 50, 110, 74, 110, 128, 50, 128, 50, 74, fill=NEON_CYAN + "aa", stroke="#e8f8ff", width=2),
            rect(56, 84, 48, 26, GOLD_LIGHT, r=3), star(80, 97, 9, RED, stroke=RED_DEEP)]


def garment():
    return [poly(56, 34, 104, 34, 132, 56, 118, 76, 106, 66, 106, 130, 54, 130, 54, 66, 42, 76, 28, 56,
                 fill=vgrad(34, 96, "#f0e0ff", "#9a7ac8"), stroke=INK, width=2),
            poly(68, 34, 80, 52, 92, 34, fill="#00000040"), circle(80, 74, 4, fill=INK), circle(80, 94, 4, fill=INK),
            circle(80, 114, 4, fill=INK)]


def trophy():
    return [poly(50, 34, 110, 34, 104, 78, 80, 92, 56, 78, fill=vgrad(34, 58, GOLD_LIGHT, GOLD), stroke=GOLD_DARK,
                 width=2),
            circle(46, 52, 12, stroke=GOLD, width=5), circle(114, 52, 12, stroke=GOLD, width=5),
            rect(74, 90, 12, 18, GOLD), rect(56, 108, 48, 20, vgrad(108, 20, "#5a2615", "#1c0b07"), r=3,
                                               stroke=GOLD, width=2),
            star(80, 56, 12, "#fff3d6")]


def book():
    return [poly(80, 42, 128, 32, 128, 118, 80, 128, fill=vgrad(32, 96, "#f6ecd2", "#c8b48a"), stroke=INK, width=2),
            poly(80, 42, 32, 32, 32, 118, 80, 128, fill=vgrad(32, 96, "#fff8e4", "#d8c49a"), stroke=INK, width=2),
            line(80, 42, 80, 128, color=INK, width=2),
            *[line(40, 50 + i * 14, 72, 54 + i * 14, color="#8a6a4a", width=2) for i in range(5)],
            star(104, 70, 14, NEON_PINK, stroke=RED_DEEP)]


TYPES = {1: gift, 2: bottle, 3: garment, 4: trophy, 5: book}


def item_card(item_type, stage):
    top, bottom = STAGES.get(stage, STAGES[1])
    emblem = TYPES.get(item_type, gift)()
    return {"type": "sprite", "children": [ground(top, bottom), shape(*emblem), rim(GOLD_LIGHT if stage >= 5 else GOLD)]}


def money_card():
    coins = []
    for i, (x, y) in enumerate([(58, 104), (96, 104), (78, 72)]):
        coins += [circle(x, y, 26, fill=radial(x - 8, y - 8, 30, (0, GOLD_LIGHT), (1, GOLD_DARK)), stroke=GOLD_DARK,
                         width=2), circle(x, y, 18, stroke="#8a5a1288", width=2)]
    return {"type": "sprite", "children": [ground("#6a4a12", "#1e1204"), shape(*coins),
                                           shape(rect(64, 62, 30, 22, None), star(78, 72, 9, "#fff3d6")), rim()]}


def diamond_card():
    gem = [poly(80, 34, 122, 64, 80, 130, 38, 64, fill=vgrad(34, 96, "#e8fbff", NEON_CYAN), stroke="#ffffff", width=2),
           poly(38, 64, 122, 64, 80, 130, fill="#0aa8c844"), line(58, 50, 70, 64, 80, 130, color="#ffffff88", width=1.5),
           line(102, 50, 90, 64, 80, 130, color="#ffffff88", width=1.5)]
    return {"type": "sprite", "children": [ground("#1a4a6a", "#061420"),
                                           shape(*gem, filters=[glow(NEON_CYAN, 12, 1.5, 0.7)]), rim()]}


def prestige_card():
    return {"type": "sprite", "children": [ground("#6a1a3a", "#1a0610"),
                                           shape(star(80, 84, 50, GOLD_LIGHT), star(80, 84, 28, NEON_PINK, stroke=GOLD),
                                                 filters=[glow(NEON_PINK, 12, 1.5, 0.6)]), rim()]}


def rows(table):
    with open(os.path.join(ROOT, "data-src", "tables", table + ".json"), encoding="utf-8") as f:
        t = json.load(f)
    cols = t["columns"]
    return [dict(zip(cols, r)) for r in t["rows"]]


def items():
    lib = {"-1": money_card(), "-2": diamond_card(), "-3": prestige_card()}
    for r in rows("item"):
        lib[str(r["item_image"])] = item_card(r["item_type"], r["item_stage"])
        # The item tip and the lucky draw name an item's picture by its id.
        lib.setdefault(str(r["item_id"]), lib[str(r["item_image"])])
    for tier in (1, 2, 3):
        lib["50%d0001" % tier] = item_card(5, tier + 2)
    return {"kxui": 1, "stage": {"width": S, "height": S}, "library": lib, "root": {"children": []}}


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: sources.py ITEMS_UI")
    write_package(sys.argv[1], items())
