#!/usr/bin/env python3
"""The small illustrated cards the client loads from res/img/goods/: one per part-time job of
table work ({work_id}_{work_type}.jpg: the skill it trains drawn on the colour of its level),
one per talent search of table search (1_1_{search_id}.jpg: where the scout looks, under a
magnifier), the CD (2.jpg) and the mall's vending machine (3.jpg).

The build runs `sources.py CARDS_UI` and draws each symbol of the package, named as its
picture, with uipreview (CMakeLists.txt reads the same two tables for the names)."""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tools", "uipack"))
from art import write_package, star_points, circle as art_circle, ellipse, line, poly as art_poly, radial  # noqa: E402
from art import GOLD, GOLD_DARK, GOLD_LIGHT, INK, NEON_CYAN, NEON_PINK, RED, RED_DEEP, SPROCKET, glow, rect, shape, vgrad  # noqa: E402

W, H = 240, 160

# Background top and bottom colours of the three job levels.
LEVELS = {1: ("#2f6f78", "#0e2a30"), 2: ("#6a3a8a", "#231233"), 3: ("#9a6a1a", "#3a2206")}


def poly(*pts, **kw):
    return art_poly(*pts, places=2, **kw)


def circle(*c, **kw):
    return art_circle(*c, places=2, **kw)


def star(cx, cy, r, fill, inner=0.45):
    return poly(*star_points(cx, cy, r, inner), fill=fill, stroke=GOLD_DARK, width=1)


def frame(top, bottom):
    """The card: a gradient ground, a soft spotlight and a gold rim with film perforations."""
    return shape(rect(0, 0, W, H, vgrad(0, H, top, bottom)),
                 circle(W / 2, 30, 120, fill=radial(W / 2, 30, 120, (0, "#ffffff30"), (1, "#ffffff00"))))


def rim():
    holes = [rect(10 + i * 19, 4, 9, 5, SPROCKET + "aa", r=1.5) for i in range(12)]
    return shape(rect(1.5, 1.5, W - 3, H - 3, None, r=8, stroke=GOLD, width=3),
                 rect(6, 6, W - 12, H - 12, None, r=5, stroke="#00000060", width=1.5), *holes)


def person(cx, base, scale=1.0, color="#120807"):
    """A standing silhouette, feet at `base`."""
    s = scale
    return [circle(cx, base - 78 * s, 11 * s, fill=color),
            poly(cx - 14 * s, base - 64 * s, cx + 14 * s, base - 64 * s, cx + 18 * s, base - 26 * s,
                 cx - 18 * s, base - 26 * s, fill=color),
            poly(cx - 13 * s, base - 28 * s, cx - 3 * s, base - 28 * s, cx - 5 * s, base, cx - 15 * s, base,
                 fill=color),
            poly(cx + 3 * s, base - 28 * s, cx + 13 * s, base - 28 * s, cx + 15 * s, base, cx + 5 * s, base,
                 fill=color)]


def acting():
    """A stage: red curtains, a spotlight cone and an actor with a raised arm."""
    cone = poly(120, 0, 70, 138, 170, 138, fill={"linear": [0, 0, 0, 138],
                                                   "stops": [[0, "#fff3c060"], [1, "#fff3c010"]]})
    curtains = [poly(0, 0, 70, 0, 54, 60, 30, 138, 0, 138, fill=vgrad(0, 138, RED, RED_DEEP)),
                poly(240, 0, 170, 0, 186, 60, 210, 138, 240, 138, fill=vgrad(0, 138, RED, RED_DEEP)),
                rect(0, 0, W, 16, vgrad(0, 16, "#e0323a", RED_DEEP))]
    boards = rect(0, 128, W, 32, vgrad(128, 32, "#6b3320", "#2a0f08"))
    actor = person(120, 130, 1.05) + [poly(128, 68, 134, 62, 158, 36, 162, 40, 140, 70, fill="#120807")]
    return [shape(boards, cone, *curtains), shape(*actor), shape(ellipse(90, 124, 60, 10, "#fff3c040"))]


def looks():
    """A photo shoot: a camera on a tripod and the burst of its flash."""
    burst = [star(168, 44, 34, "#fffbe0", inner=0.3)]
    cam = [rect(46, 52, 96, 58, vgrad(52, 58, "#3a3a42", "#141418"), r=8, stroke="#8a8a96", width=2),
           rect(70, 42, 36, 14, "#2a2a30", r=3),
           circle(94, 81, 22, fill=radial(88, 75, 22, (0, "#9fe6ff"), (0.5, "#20506a"), (1, "#0a141a")),
                  stroke="#c0c0c8", width=3),
           circle(94, 81, 8, fill="#05090c"), rect(120, 58, 14, 8, "#fffbe0", r=2)]
    tripod = [line(94, 110, 64, 152, color="#1a1a1e", width=5), line(94, 110, 124, 152, color="#1a1a1e", width=5),
              line(94, 110, 94, 152, color="#1a1a1e", width=5)]
    return [shape(*burst, filters=[glow("#fff3c0", 16, 2.5)]), shape(*tripod, *cam)]


def action():
    """A stunt: a leap over a burst of flame."""
    flame = [poly(40, 150, 60, 96, 78, 126, 96, 70, 116, 118, 136, 78, 156, 124, 176, 92, 200, 150,
                  fill=vgrad(70, 80, "#ffe27a", "#ff7a1a", "#c0201a"))]
    jumper = [circle(150, 38, 10, fill="#120807"),
              poly(140, 48, 156, 46, 146, 80, 130, 82, fill="#120807"),
              poly(132, 80, 146, 78, 110, 96, 104, 88, fill="#120807"),
              poly(138, 80, 146, 82, 176, 98, 180, 90, fill="#120807"),
              poly(144, 52, 150, 56, 178, 36, 174, 30, fill="#120807"),
              poly(140, 54, 134, 58, 110, 44, 114, 38, fill="#120807")]
    lines = [line(60 + i * 14, 40 + i * 6, 96 + i * 14, 46 + i * 6, color="#ffffff50", width=2) for i in range(3)]
    return [shape(*flame, filters=[glow("#ff9a2a", 14, 2)]), shape(*lines, *jumper)]


def comedy():
    """A radio microphone with its sound waves and a grin."""
    arcs = []
    for k, r in enumerate((46, 62, 78)):
        for side in (-1, 1):
            seg = []
            for i in range(9):
                a = math.radians(-50 + i * 12.5)
                seg += [120 + side * r * math.cos(a), 62 + r * math.sin(a)]
            arcs.append({"line": [round(p, 2) for p in seg],
                         "stroke": {"color": NEON_CYAN if k % 2 == 0 else NEON_PINK, "width": 3}})
    mic = [ellipse(100, 26, 40, 56, vgrad(26, 56, "#e8e8f0", "#7a7a86")),
           *[rect(103, 34 + i * 8, 34, 2, "#4a4a56") for i in range(6)],
           rect(114, 82, 12, 44, vgrad(82, 44, "#9a9aa6", "#3a3a42")),
           rect(92, 126, 56, 10, "#2a2a30", r=4)]
    grin = [circle(196, 124, 20, fill=GOLD_LIGHT, stroke=GOLD_DARK, width=2),
            circle(189, 118, 3, fill="#2a1a14"), circle(203, 118, 3, fill="#2a1a14"),
            poly(184, 127, 208, 127, 196, 138, fill="#8a1a1a")]
    return [shape(*arcs, filters=[glow(NEON_CYAN, 8, 1.5, 0.6)]), shape(*mic), shape(*grin)]


SKILLS = {1: acting, 2: looks, 3: action, 4: comedy}


def level_stars(n):
    return shape(*[star(20 + i * 20, 20, 8, GOLD_LIGHT) for i in range(n)], filters=[glow("#ff9a2a", 4, 1.5, 0.8)])


def job_card(award_type, level):
    top, bottom = LEVELS.get(level, LEVELS[1])
    kids = [frame(top, bottom)] + SKILLS.get(award_type, acting)() + [level_stars(max(1, min(level, 3))), rim()]
    return {"type": "sprite", "children": kids}


def magnifier(cx=168, cy=100, r=30):
    return shape(line(cx + r * 0.7, cy + r * 0.7, cx + r * 1.5, cy + r * 1.5, color="#3a1a10", width=12),
                 circle(cx, cy, r, fill="#9fe6ff30", stroke=GOLD, width=7),
                 circle(cx - r * 0.35, cy - r * 0.35, r * 0.22, fill="#ffffff70"),
                 filters=[glow("#000000", 6, 1, 0.6)])


def street_scene():
    lamps = []
    for x in (40, 120, 200):
        lamps += [rect(x - 2, 60, 4, 80, "#1a0f0a"), circle(x, 58, 8, fill="#ffd98a")]
    return [shape(rect(0, 120, W, 40, "#2a2a30"), *[rect(i * 30, 138, 18, 4, "#d0c080") for i in range(9)]),
            shape(*lamps, filters=[glow("#ffd98a", 10, 1.5)]),
            shape(*person(70, 136, 0.7), *person(96, 138, 0.6, "#2a1a14"))]


def set_scene():
    board = [rect(50, 70, 110, 64, "#141414", r=3, stroke="#f0f0f0", width=2),
             poly(50, 54, 160, 40, 164, 56, 54, 70, fill="#f0f0f0")]
    for i in range(5):
        board.append(poly(60 + i * 22, 52 - i * 2.8, 72 + i * 22, 50.5 - i * 2.8, 76 + i * 22, 66 - i * 2.8,
                          64 + i * 22, 67.5 - i * 2.8, fill="#141414"))
    board += [rect(58, 86, 94, 2, "#f0f0f0"), rect(58, 108, 94, 2, "#f0f0f0")]
    return [shape(*board)]


def city_scene():
    out = []
    x, k = 0, 7
    while x < W:
        k = (k * 1103515245 + 12345) % 2147483648
        w = 22 + k % 26
        h = 40 + (k // 97) % 80
        out.append(rect(x, 150 - h, w, h, "#0d0a14"))
        for wy in range(150 - h + 8, 144, 12):
            for wx in range(x + 4, x + w - 5, 8):
                k = (k * 1103515245 + 12345) % 2147483648
                if k % 3 == 0:
                    out.append(rect(wx, wy, 4, 6, "#ffd98a" if k % 2 else "#9fe6ff"))
        x += w + 3
    return [shape(*out)]


def secret_scene():
    return [shape(poly(60, 74, 150, 74, 138, 62, 120, 30, 90, 30, 72, 62, fill="#1a1210"),
                  rect(50, 72, 110, 8, "#2a1a14", r=3),
                  rect(74, 64, 62, 6, RED_DEEP)),
            shape(*person(105, 150, 0.75, "#1a1210")),
            shape(circle(200, 34, 16, fill="#fff6d0"), filters=[glow("#fff6d0", 12, 2)])]


def star_scene():
    return [shape(poly(120, 0, 40, 150, 200, 150, fill={"linear": [0, 0, 0, 150],
                                                        "stops": [[0, "#fff3c070"], [1, "#fff3c008"]]})),
            shape(star(100, 84, 44, GOLD), filters=[glow("#ffb040", 16, 2.5)]),
            shape(*[star(30 + i * 44, 140 - (i % 2) * 10, 5, GOLD_LIGHT) for i in range(5)])]


SEARCHES = {1: (street_scene, ("#3a2a4a", "#140a1a")), 2: (set_scene, ("#5a3a2a", "#1a0d08")),
            3: (city_scene, ("#1a3a6a", "#0a1428")), 4: (secret_scene, ("#1a2430", "#06080c")),
            5: (star_scene, ("#6a1a3a", "#1a0610"))}


def search_card(search_id):
    scene, (top, bottom) = SEARCHES.get(search_id, SEARCHES[1])
    return {"type": "sprite", "children": [frame(top, bottom)] + scene() + [magnifier(), rim()]}


def cd_card():
    cx, cy, r = 132, 82, 58
    sheen = []
    colors = ["#ff6aa8", "#ffd36a", "#8aff9a", "#6ad8ff", "#b08aff"]
    for i in range(10):
        a0 = math.radians(i * 36)
        a1 = math.radians(i * 36 + 20)
        sheen.append(poly(cx, cy, cx + r * math.cos(a0), cy + r * math.sin(a0), cx + r * math.cos(a1),
                          cy + r * math.sin(a1), fill=colors[i % 5] + "55"))
    case = [rect(24, 20, 104, 122, vgrad(20, 122, "#3a3a46", "#16161c"), r=4, stroke="#9a9aa6", width=2),
            rect(32, 30, 88, 100, vgrad(30, 100, RED, RED_DEEP), r=2),
            star(76, 70, 22, GOLD), rect(40, 104, 72, 6, GOLD_LIGHT, r=2), rect(40, 116, 52, 4, GOLD, r=2)]
    disc = [circle(cx, cy, r, fill=radial(cx - 20, cy - 20, r + 10, (0, "#ffffff"), (0.5, "#c8ccd8"),
                                          (1, "#7a8090")), stroke="#e0e4f0", width=2),
            *sheen,
            circle(cx, cy, r * 0.3, fill="#d8dce8", stroke="#8a90a0", width=1.5),
            circle(cx, cy, r * 0.12, fill="#101014")]
    return {"type": "sprite", "children": [frame("#2a3a5a", "#0a1020"), shape(*case), shape(*disc),
                                           shape(circle(cx, cy, r, stroke=NEON_CYAN, width=2),
                                                 filters=[glow(NEON_CYAN, 10, 1.5, 0.7)]),
                                           shape(star(210, 28, 10, NEON_PINK)), rim()]}


def machine_card():
    """A lit CD vending machine on a mall's tiled floor."""
    x, y, w, h = 78, 14, 84, 136
    body = [rect(x - 6, y + h - 4, w + 12, 8, "#00000080", r=4),
            rect(x, y, w, h, vgrad(y, h, RED, RED_DEEP), r=6, stroke=GOLD, width=2),
            rect(x + 8, y + 10, w - 30, h - 44, vgrad(y + 10, h - 44, "#3de8ff55", "#0d0a09"), r=3,
                 stroke=NEON_CYAN, width=1.5)]
    for i in range(5):
        yy = y + 16 + i * 17
        body.append(rect(x + 12, yy, w - 38, 10, "#f2e6ff", r=2))
        body.append(circle(x + 18 + (i % 3) * 14, yy + 5, 3.5, fill=["#ff6aa8", "#ffd36a", "#6ad8ff"][i % 3]))
    body += [rect(x + w - 18, y + 16, 10, 28, INK, r=3, stroke=GOLD_LIGHT, width=1),
             circle(x + w - 13, y + 56, 4, fill=NEON_PINK),
             rect(x + 10, y + h - 26, w - 34, 14, INK, r=3, stroke=GOLD, width=1),
             rect(x + 18, y - 2, w - 36, 10, GOLD_LIGHT, r=3, stroke=GOLD_DARK, width=1)]
    floor = [rect(0, 120, W, 40, "#00000040")] + [line(i * 40, 120, i * 40 - 30, 160, color="#ffffff18", width=1)
                                                   for i in range(1, 8)]
    return {"type": "sprite", "children": [frame("#4a2a5a", "#120a18"), shape(*floor), shape(*body),
                                           shape(rect(x + 8, y + 10, w - 30, h - 44, None, r=3, stroke=NEON_CYAN,
                                                      width=2), filters=[glow(NEON_CYAN, 10, 1.5, 0.7)]), rim()]}


def rows(table):
    with open(os.path.join(ROOT, "data-src", "tables", table + ".json"), encoding="utf-8") as f:
        t = json.load(f)
    cols = t["columns"]
    return [dict(zip(cols, r)) for r in t["rows"]]


def cards():
    lib = {}
    for w in rows("work"):
        lib["%d_%d" % (w["work_id"], w["work_type"])] = job_card(w["award_type"], w["work_type"])
    for s in rows("search"):
        lib["1_1_%d" % s["search_id"]] = search_card(s["search_id"])
    lib["2"] = cd_card()
    lib["3"] = machine_card()
    return {"kxui": 1, "stage": {"width": W, "height": H}, "library": lib, "root": {"children": []}}


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: sources.py CARDS_UI")
    write_package(sys.argv[1], cards())
