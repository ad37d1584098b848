#!/usr/bin/env python3
"""Head pictures of the staff (actors, directors, scenarists, scouts): one portrait per row of
table head, a man for an odd sex 1 row and a woman for sex 2, each with its own backdrop, skin,
hair and clothes so that a list of people reads at a glance.

usage: sources.py HEADS_UI   (writes the package whose symbols head_ID the build draws to
data/res/img/head/ID.jpg)"""
import json
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "uipack"))
from art import write_package, GOLD, GOLD_LIGHT, poly, rect, shape, vgrad  # noqa: E402

SIZE = 120
BACKDROPS = [("#2a6a8a", "#0f2a3a"), ("#6a4a3a", "#2a1a12"), ("#3a5a3a", "#142414"), ("#8a6a2a", "#2a1a08"),
             ("#5a3a6a", "#1a0f24"), ("#7a2a2a", "#2a0a0a"), ("#2a4a6a", "#0a1424"), ("#4a4a4a", "#141414")]
SKINS = ["#f2c8a0", "#e8b48a", "#d9a070"]
HAIRS = ["#1a0f0a", "#3a2414", "#5a3a1a", "#101014"]
CLOTHES = ["#3a6a9a", "#6a5a4a", "#2a3a5a", "#1a1a1a", "#8a2a3a", "#3a6a4a"]


def portrait(head_id, sex):
    """A head and shoulders on a lit backdrop, framed in gold."""
    top, bottom = BACKDROPS[head_id % len(BACKDROPS)]
    skin = SKINS[(head_id // 2) % len(SKINS)]
    hair = HAIRS[(head_id // 3) % len(HAIRS)]
    cloth = CLOTHES[(head_id // 5) % len(CLOTHES)]
    draw = [rect(0, 0, SIZE, SIZE, vgrad(0, SIZE, top, bottom)),
            {"circle": [60, 44, 44], "fill": {"radial": [60, 44, 44], "stops": [[0, "#ffe7a040"], [1, "#ffe7a000"]]}}]
    if sex == 2:
        long_hair = head_id % 4 != 0
        draw.append({"ellipse": [30, 16, 60, 80 if long_hair else 58], "fill": hair})
    draw += [poly(14, 120, 24, 92, 96, 92, 106, 120, fill=cloth), rect(52, 76, 16, 18, skin),
             {"ellipse": [38, 28, 44, 54], "fill": skin}]
    if sex == 1:
        style = head_id % 3
        draw.append({"ellipse": [36, 20, 48, 24 if style else 18], "fill": hair})
        if style == 2:
            draw.append(rect(36, 30, 6, 16, hair))
            draw.append(rect(78, 30, 6, 16, hair))
        draw.append(poly(50, 92, 70, 92, 60, 110, fill="#fff3d6"))
    else:
        draw.append(poly(36, 40, 84, 40, 80, 24, 40, 24, fill=hair))
        draw.append({"circle": [39, 62, 3], "fill": GOLD_LIGHT})
        draw.append({"circle": [81, 62, 3], "fill": GOLD_LIGHT})
        draw.append({"ellipse": [54, 66, 12, 4], "fill": "#c0303a"})
    draw += [{"ellipse": [46, 50, 7, 4], "fill": "#2a1a14"}, {"ellipse": [67, 50, 7, 4], "fill": "#2a1a14"},
             rect(56, 58, 8, 2, "#00000030")]
    if sex == 1:
        draw.append(rect(54, 67, 12, 2, "#a05040"))
    draw.append(rect(1, 1, SIZE - 2, SIZE - 2, None, stroke=GOLD, width=2))
    return {"type": "sprite", "children": [shape(*draw)]}


def heads():
    with open(os.path.join(ROOT, "data-src", "tables", "head.json"), encoding="utf-8") as f:
        table = json.load(f)
    cols = table["columns"]
    lib = {}
    for row in table["rows"]:
        r = dict(zip(cols, row))
        lib["head_%d" % r["head_id"]] = portrait(r["head_id"], r["sex"])
    return {"kxui": 1, "stage": {"width": SIZE, "height": SIZE}, "library": lib, "root": {"children": []}}


def ids():
    with open(os.path.join(ROOT, "data-src", "tables", "head.json"), encoding="utf-8") as f:
        table = json.load(f)
    return [row[table["columns"].index("head_id")] for row in table["rows"]]


if __name__ == "__main__":
    if len(sys.argv) == 2 and sys.argv[1] == "--ids":
        print(";".join(str(i) for i in ids()))
        sys.exit(0)
    if len(sys.argv) != 2:
        sys.exit("usage: sources.py HEADS_UI | --ids")
    write_package(sys.argv[1], heads())
