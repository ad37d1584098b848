#!/usr/bin/env python3
"""The city map's pictures: the three cities and their streets by night in 1980. 香港仔 is a
fishing harbour of junks and a floating restaurant under the hills, 新界岛 new towns of
tower blocks on the hillsides, 九龙 a canyon of neon over the harbour; each street is a lit road
between its mall (left) and its cinema (right), under its own signs.

This file is the only source of that art. The build runs `sources.py CITY_UI` for one package
whose library symbols are city1 .. city3 and street101 ..., and draws
data/res/img/city/N.jpg and data/res/img/street/N.jpg from them at 600 by 360 (the map's
picture slot)."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "uipack"))
from art import circle, ellipse, line, poly as art_poly, radial  # noqa: E402
from art import GOLD, GOLD_LIGHT, NEON_CYAN, NEON_PINK, SERIF, glow, rect, shape, text, vgrad  # noqa: E402

W, H = 600, 360
TABLES = os.path.join(HERE, "..", "..", "data-src", "tables")
NEON = [NEON_PINK, NEON_CYAN, "#ffd23d", "#7dff6a", "#ff7a2e", "#c070ff"]


def poly(*pts, **kw):
    return art_poly(*pts, places=1, **kw)


def rng(seed):
    k = seed
    while True:
        k = (k * 1103515245 + 12345) % 2147483648
        yield k


def rows(table):
    with open(os.path.join(TABLES, table + ".json"), encoding="utf-8") as f:
        doc = json.load(f)
    return [dict(zip(doc["columns"], r)) for r in doc["rows"]]


def night_sky(top="#05061a", mid="#1a1440", low="#4a2050", seed=1, moon=None):
    r = rng(seed)
    cmds = [rect(0, 0, W, H, vgrad(0, H, top, mid, low))]
    for _ in range(40):
        x, y = next(r) % W, next(r) % (H // 2)
        cmds.append(rect(x, y, 1.5, 1.5, "#ffffff%02x" % (0x50 + next(r) % 0x90)))
    kids = [shape(*cmds)]
    if moon:
        mx, my = moon
        kids.append(shape(circle(mx, my, 60, radial(mx, my, 60, (0, "#fff4d040"), (1, "#fff4d000"))),
                          circle(mx, my, 16, "#fff2cc")))
    return kids


def hills(base, color, seed, height=110):
    r = rng(seed)
    pts = [0, base]
    x = 0
    while x < W:
        x = min(W, x + 60 + next(r) % 80)
        pts += [x, base - 30 - next(r) % height]
    pts += [W, base]
    return shape(poly(*pts, fill=color))


def towers(x0, x1, base, seed, low=40, high=160, color="#141428", lit="#ffd98a", density=3, width=(22, 46)):
    """A row of blocks with lit windows between x0 and x1 standing on `base`."""
    r = rng(seed)
    cmds = []
    x = x0
    while x < x1:
        w = width[0] + next(r) % (width[1] - width[0])
        h = low + next(r) % (high - low)
        cmds.append(rect(x, base - h, w, h, color))
        for wy in range(int(base - h + 6), int(base - 4), 9):
            for wx in range(int(x + 3), int(x + w - 4), 7):
                if next(r) % density == 0:
                    cmds.append(rect(wx, wy, 3.5, 4, lit + "%02x" % (0x90 + next(r) % 0x6f)))
        x += w + 2 + next(r) % 6
    return shape(*cmds)


def water(top, seed, colors=("#16204a", "#0a1030", "#04060f"), lights=()):
    """A harbour from `top` down, with the reflections of the lights above it."""
    r = rng(seed)
    cmds = [rect(0, top, W, H - top, vgrad(top, H - top, *colors))]
    for i in range(26):
        y = top + 4 + i * (H - top) / 27
        x = next(r) % W
        cmds.append(rect(x, y, 20 + next(r) % 70, 1.6, "#ffd08a%02x" % (0x30 + next(r) % 0x40)))
    for lx, color in lights:
        for i in range(8):
            y = top + 6 + i * 9
            cmds.append(rect(lx - 6 + (i % 3) * 3, y, 12 - (i % 2) * 4, 2, color + "60"))
    return shape(*cmds)


def neon_sign(x, y, w, h, label, color, size=18, vertical=False):
    """A lit sign board with its characters, glowing."""
    kids = [shape(rect(x, y, w, h, "#0c0612", r=3, stroke=color, width=2), filters=[glow(color, 10, 2)])]
    if vertical:
        step = h / max(1, len(label))
        for i, ch in enumerate(label):
            kids.append(text("", x, y + i * step + (step - size - 6) / 2, w, size + 8, size=size, color=color,
                             bold=True, value=ch, filters=[glow(color, 6, 2)]))
    else:
        kids.append(text("", x, y + (h - size - 8) / 2, w, size + 8, size=size, color=color, bold=True,
                         value=label, filters=[glow(color, 6, 2)]))
    return kids


def junk(x, y, s=1.0, sail="#a0401a"):
    return shape(poly(x, y, x + 70 * s, y, x + 62 * s, y + 10 * s, x + 8 * s, y + 10 * s, fill="#1a0c08"),
                 poly(x + 24 * s, y - 58 * s, x + 52 * s, y - 50 * s, x + 50 * s, y - 4 * s, x + 24 * s, y - 4 * s,
                      fill=sail),
                 line(x + 24 * s, y - 40 * s, x + 51 * s, y - 37 * s, x + 24 * s, y - 22 * s, x + 50 * s, y - 19 * s,
                      color="#3a1208", width=1.2),
                 circle(x + 64 * s, y - 2 * s, 2.5 * s, "#ffd870"))


# ---------------------------------------------------------------- the cities

def aberdeen():
    kids = night_sky("#03051a", "#14183e", "#3a2a5a", seed=3, moon=(470, 70))
    kids.append(hills(210, "#0c1226", 5, 120))
    kids.append(hills(236, "#101830", 9, 70))
    kids.append(towers(10, 590, 250, 17, low=20, high=70, color="#12142a", density=4, width=(18, 36)))
    kids.append(water(248, 21, lights=[(300, "#ffd870"), (340, NEON_PINK)]))
    # the floating restaurant: a palace of lights on the water
    fx, fy = 250, 262
    kids.append(shape(rect(fx, fy, 150, 26, "#5a0a10"), rect(fx + 14, fy - 22, 122, 22, "#7a1218"),
                      poly(fx - 8, fy, fx + 75, fy - 14, fx + 158, fy, fill="#c0a040"),
                      poly(fx + 8, fy - 22, fx + 75, fy - 40, fx + 142, fy - 22, fill="#c0a040"),
                      filters=[glow("#ffcc55", 12, 2, 0.8)]))
    bulbs = [circle(fx + 6 + i * 9.5, fy + 4, 1.8, "#fff0a0") for i in range(16)]
    bulbs += [circle(fx + 20 + i * 10, fy - 18, 1.6, "#fff0a0") for i in range(12)]
    kids.append(shape(*bulbs, filters=[glow("#ffe070", 4, 2)]))
    kids += neon_sign(fx + 40, fy - 70, 70, 24, "珍宝海鲜", "#ffd23d", size=15)
    for i, (x, y, s) in enumerate([(40, 300, 1.0), (150, 318, 0.8), (440, 306, 1.1), (520, 330, 0.7)]):
        kids.append(junk(x, y, s, sail=["#a0401a", "#8a3014", "#b0501e", "#7a2a10"][i]))
    kids += neon_sign(24, 150, 30, 90, "香港仔", NEON_PINK, size=18, vertical=True)
    return kids


def new_territories():
    kids = night_sky("#050818", "#101a3a", "#2a3050", seed=7, moon=(110, 60))
    kids.append(hills(200, "#0a1420", 13, 130))
    # new towns climbing the valley: tall slabs, most windows lit
    kids.append(towers(40, 560, 262, 29, low=80, high=180, color="#161a2c", lit="#e8f0ff", density=2, width=(34, 56)))
    kids.append(towers(0, 600, 292, 31, low=30, high=90, color="#1a1626", density=3))
    # the new road and its lamps
    kids.append(shape(rect(0, 292, W, 68, vgrad(292, 68, "#1a1a22", "#0a0a10")),
                      *[rect(20 + i * 80, 322, 40, 3, "#e8d8a0") for i in range(8)]))
    lamps = []
    for i in range(7):
        x = 40 + i * 88
        lamps += [rect(x, 270, 2.5, 24, "#3a3a44"), circle(x + 1, 270, 4, "#ffdc90")]
    kids.append(shape(*lamps, filters=[glow("#ffcc66", 8, 2)]))
    # a train of the new railway crossing
    kids.append(shape(rect(330, 280, 200, 12, "#c8c8c0", r=3), *[rect(336 + i * 16, 283, 10, 5, "#ffe6a0")
                                                                  for i in range(12)]))
    kids += neon_sign(70, 120, 120, 30, "新界岛", NEON_CYAN, size=20)
    kids += neon_sign(420, 150, 96, 26, "新市镇", "#7dff6a", size=16)
    return kids


def kowloon():
    kids = night_sky("#0a0418", "#2a0e3a", "#6a1e4a", seed=11)
    kids.append(towers(0, 600, 230, 41, low=70, high=190, color="#150e22", density=2, width=(26, 50)))
    kids.append(water(230, 43, colors=("#2a1040", "#120a28", "#05040e"),
                      lights=[(x, NEON[i % len(NEON)]) for i, x in enumerate(range(30, 600, 60))]))
    r = rng(47)
    signs = []
    labels = ["戏院", "夜总会", "唱片", "金铺", "酒家", "电器", "影城", "大押", "舞厅", "钟表"]
    for i, label in enumerate(labels):
        x = 14 + i * 58 + next(r) % 10
        y = 60 + next(r) % 90
        if i % 2:
            signs += neon_sign(x, y, 26, 22 * len(label) + 8, label, NEON[i % len(NEON)], size=16, vertical=True)
        else:
            signs += neon_sign(x, y, 20 * len(label) + 12, 26, label, NEON[i % len(NEON)], size=15)
    kids += signs
    # the Star Ferry crossing
    kids.append(shape(rect(380, 280, 110, 14, "#e0e6d8", r=3), rect(392, 270, 86, 10, "#3a7a4a"),
                      *[rect(398 + i * 12, 283, 7, 5, "#ffe6a0") for i in range(7)]))
    kids.append(junk(120, 310, 0.9))
    kids += neon_sign(230, 18, 140, 34, "九龙", NEON_PINK, size=24)
    return kids


# ---------------------------------------------------------------- the streets

STREET_LOOK = {1: ("#05061a", "#1a1440", "#3a1a40"), 2: ("#040a18", "#0e1c36", "#26304a"),
               3: ("#0c0418", "#2a0c36", "#5a1840")}


def shop_front(x, y, w, h, sign, color, seed):
    """A lit shop front: its sign, its glass and the people's shadows inside."""
    r = rng(seed)
    kids = [shape(rect(x, y, w, h, "#1c1420"), rect(x + 6, y + 34, w - 12, h - 40, vgrad(y + 34, h - 40, "#ffe6b0",
                                                                                        "#e0a060")))]
    people = []
    for _ in range(4):
        px = x + 12 + next(r) % max(1, int(w - 30))
        people += [ellipse(px, y + h - 40, 10, 10, "#3a2418"), rect(px + 1, y + h - 30, 8, 24, "#3a2418")]
    kids.append(shape(*people))
    kids += neon_sign(x + 4, y + 2, w - 8, 28, sign, color, size=17)
    return kids


def street(row, city_id, seed):
    top, mid, low = STREET_LOOK.get(city_id, STREET_LOOK[1])
    kids = night_sky(top, mid, low, seed=seed)
    kids.append(towers(0, 600, 200, seed + 3, low=60, high=170, color="#120e1e", density=3))
    # the road into the night, in one-point perspective
    vx, vy = 300, 196
    kids.append(shape(poly(0, H, W, H, vx + 30, vy, vx - 30, vy, fill=vgrad(vy, H - vy, "#1a1420", "#2a2230")),
                      poly(0, H, 60, H, vx - 26, vy, vx - 30, vy, fill="#3a3040"),
                      poly(W, H, W - 60, H, vx + 26, vy, vx + 30, vy, fill="#3a3040"),
                      *[poly(vx - 2 - i * 4, vy + 10 + i * 30, vx + 2 + i * 4, vy + 10 + i * 30,
                             vx + 3 + i * 5, vy + 26 + i * 34, vx - 3 - i * 5, vy + 26 + i * 34, fill="#e8d8a0")
                        for i in range(5)]))
    # the mall on the left, the cinema with its marquee on the right
    kids.append(shape(poly(0, 70, 200, 120, 200, 250, 0, 300, fill="#241a2c")))
    kids += shop_front(12, 170, 168, 110, "商场", NEON_CYAN, seed + 5)
    kids.append(shape(poly(W, 60, 400, 116, 400, 250, W, 300, fill="#2a1a22")))
    kids.append(shape(rect(410, 150, 180, 38, "#5a0a10", stroke=GOLD, width=2),
                      *[circle(418 + i * 11.5, 154, 2, "#fff0a0") for i in range(15)],
                      *[circle(418 + i * 11.5, 184, 2, "#fff0a0") for i in range(15)],
                      filters=[glow("#ffd060", 6, 2)]))
    kids.append(text("", 410, 156, 180, 28, size=20, color=GOLD_LIGHT, bold=True, value="电影院", family=SERIF))
    kids.append(shape(rect(420, 196, 160, 90, vgrad(196, 90, "#ffd9a0", "#c07040")),
                      *[rect(430 + i * 38, 204, 30, 44, ["#b3161f", "#2a5a9a", "#d0a030", "#3a7a4a"][i], r=2)
                        for i in range(4)]))
    # the street's own name high on a vertical sign, and neon along the buildings
    r = rng(seed + 9)
    name = row["street_name"]
    kids += neon_sign(210, 30, 34, 30 * len(name) + 10, name, NEON[next(r) % len(NEON)], size=22, vertical=True)
    for i in range(4):
        x = 256 + i * 24
        kids += neon_sign(x, 60 + next(r) % 70, 18, 60, "", NEON[(seed + i) % len(NEON)], vertical=True)
    kids.append(shape(rect(0, 0, W, H, radial(W / 2, H / 2, W * 0.7, (0, "#00000000"), (0.7, "#00000000"),
                                              (1, "#00000090")))))
    return kids


def library():
    lib = {"city1": {"type": "sprite", "children": aberdeen()},
           "city2": {"type": "sprite", "children": new_territories()},
           "city3": {"type": "sprite", "children": kowloon()}}
    for row in rows("street"):
        lib["street%d" % row["street_id"]] = {"type": "sprite", "children": street(row, row["city_id"],
                                                                                   row["street_id"])}
    return lib


def package():
    return {"kxui": 1, "stage": {"width": W, "height": H}, "library": library(), "root": {"children": []}}


def write(path, doc):
    # Written whole or not at all, so an interrupted build never leaves half a package.
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, separators=(",", ":"))
        f.write("\n")
    os.replace(tmp, path)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: sources.py CITY_UI")
    write(sys.argv[1], package())
