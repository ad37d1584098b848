#!/usr/bin/env python3
"""The president's office: the hub with its secretary, the company card with the five
department rows, the upgrade dialog, and the default head the department rows show.

tools/uipack/uipack.py composes the packages (PACKAGES) from this file with the shared symbols
of tools/uipack/art.py; the build runs `sources.py HEAD_UI` for the default head's package,
which uipreview draws to data/res/img/head/defalut.jpg."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "uipack"))
from art import write_package, circle, ellipse, line, picture_slot, poly, sprite_node as sprite, use_node as use  # noqa: E402
from art import CREAM, GOLD, GOLD_DARK, GOLD_LIGHT, RED, RED_DEEP, rect, shape, text, vgrad  # noqa: E402

LABEL = "#d9b98a"
VALUE = GOLD_LIGHT


def label(name, x, y, w, size=18, color=LABEL, align="left"):
    return text(name, x, y, w, size + 12, size=size, color=color, align=align)


def value(name, x, y, w, size=20, color=VALUE, align="left", **extra):
    return text(name, x, y, w, size + 12, size=size, color=color, align=align, **extra)


# ---------------------------------------------------------------- the hub

def secretary(x, y):
    """The president's secretary in a dark suit with a folder, and the bubble holding txtTip."""
    figure = shape(
        ellipse(40, 250, 120, 24, "#00000055"),
        poly(62, 118, 138, 118, 156, 262, 44, 262, fill=vgrad(118, 144, "#3a3a44", "#14141a")),
        poly(88, 118, 112, 118, 100, 146, fill="#fff3d6"),
        poly(96, 124, 104, 124, 106, 150, 100, 158, 94, 150, fill=RED),
        rect(90, 100, 20, 22, "#f4d9b8"),
        ellipse(72, 44, 56, 64, "#f4d9b8"),
        ellipse(66, 32, 68, 36, "#1b1110"),
        ellipse(100, 22, 34, 30, "#1b1110"),
        circle(89, 78, 3, "#1b1110"),
        circle(111, 78, 3, "#1b1110"),
        ellipse(94, 90, 12, 6, "#d0404a"),
        line(70, 150, 130, 150, color=GOLD_LIGHT, width=2),
        # the folder under her arm
        rect(116, 160, 46, 36, RED_DEEP, r=3, stroke=GOLD, width=2),
        rect(122, 170, 34, 3, GOLD_LIGHT))
    bubble = shape(rect(170, 10, 250, 150, "#fff6e0", r=12, stroke=GOLD, width=3),
                   poly(172, 110, 150, 140, 190, 124, fill="#fff6e0"))
    tip = text("txtTip", 186, 24, 220, 124, size=19, color="#4a2412", align="left", wrap=True, multiline=True)
    return {"type": "clip", "name": "secretary", "x": x, "y": y, "mouse": False,
            "frames": [{"children": [figure, bubble, tip]}]}


def pre_main():
    kids = [use("panel", w=760, h=460, title="labTip"), use("close_button", "btnClose3", x=648, y=8)]
    for i, style in enumerate(("gold", "wood")):
        kids.append(use("button", "itemsButton%d" % (i + 1), x=56, y=124 + 104 * i, w=250, h=70, style=style, size=26))
    kids.append(text("labTips", 56, 384, 648, 56, size=17, color=LABEL, align="left", wrap=True, multiline=True))
    kids.append(secretary(320, 120))
    return {"kxui": 1, "stage": {"width": 760, "height": 460}, "root": {"children": kids}}


# ---------------------------------------------------------------- the company card

CARD_W, CARD_H = 900, 640
ROW_W, ROW_H = 820, 64
BAR_FRAMES = 10


def bar(name, x, y, w, h=18):
    """A progress clip: frame k fills k tenths of the bar, one per level."""
    frames = []
    for k in range(1, BAR_FRAMES + 1):
        fill = (w - 4) * k / BAR_FRAMES
        frames.append({"children": [shape(rect(2, 2, fill, h - 4, vgrad(2, h - 4, GOLD_LIGHT, GOLD_DARK), r=(h - 4) / 2))]})
    back = shape(rect(0, 0, w, h, "#120807", r=h / 2, stroke=GOLD_DARK, width=1.5))
    return {"type": "clip", "name": name, "x": x, "y": y, "mouse": False, "children": [back], "frames": frames}


def department_row(n, y):
    kids = [use("row", w=ROW_W, h=ROW_H), picture_slot("image", 20, 6, 52),
            value("txtName", 90, 16, 150, size=22, bold=True),
            label("labLV", 250, 18, 40, size=18),
            value("txtLV", 290, 16, 40, size=22),
            label("labLevels", 340, 18, 70, size=18),
            bar("expMC", 410, 23, 220),
            value("txtExp", 640, 16, 60, size=18, color=CREAM),
            use("button", "btnOK", x=700, y=10, w=104, h=44, style="red", size=20)]
    return sprite("itemsLine%d" % n, 40, y, kids)


def president_main():
    header = shape(rect(40, 76, CARD_W - 80, 140, "#120807aa", r=12, stroke="#e0a93a88", width=1.5))
    kids = [use("panel", w=CARD_W, h=CARD_H, title="labTip"), use("close_button", "btnClose3", x=788, y=8),
            sprite("bg", 0, 0, [header], mouse=False), picture_slot("image", 60, 88, 116),
            value("txtName", 200, 88, 360, size=26, bold=True),
            label("labLevel", 200, 132, 110), use("stars", "mcStar", x=310, y=136, size=20),
            label("labCashMoney", 200, 170, 110), value("txtCashMoney", 310, 168, 200),
            label("labPrestige", 520, 170, 110), value("txtPrestige", 630, 168, 200),
            use("button", "itemsBtn1", x=600, y=90, w=130, h=48, style="gold", size=20),
            use("button", "itemsBtn2", x=740, y=90, w=130, h=48, style="wood", size=20)]
    kids += [department_row(i + 1, 230 + 70 * i) for i in range(5)]
    kids += [use("pager_button", "btnUp", x=210, y=582, direction="up"),
             use("page_text", x=395, y=585),
             use("pager_button", "btnDown", x=558, y=582, direction="down")]
    return {"kxui": 1, "stage": {"width": CARD_W, "height": CARD_H}, "root": {"children": kids}}


# ---------------------------------------------------------------- the upgrade dialog

def departmentupdata():
    boxes = shape(rect(36, 130, 548, 92, "#120807aa", r=10, stroke="#e0a93a88", width=1.5),
                  rect(36, 234, 548, 92, "#120807aa", r=10, stroke="#e0a93a88", width=1.5),
                  rect(36, 338, 548, 50, "#120807aa", r=10, stroke="#e0a93a88", width=1.5))
    kids = [use("panel", w=620, h=480, title="labTip"), use("close_button", "btnClose3", x=508, y=8),
            sprite("bg", 0, 0, [boxes], mouse=False),
            value("txtName", 40, 80, 220, size=26, bold=True),
            label("labLevel", 300, 84, 70, size=20), value("txtLevel", 370, 82, 80, size=24),
            label("labTitie1", 52, 136, 200, size=19, color=GOLD),
            text("txtContent1", 52, 166, 516, 52, size=18, color=CREAM, align="left", wrap=True, multiline=True),
            label("labTitie2", 52, 240, 200, size=19, color=GOLD),
            text("txtContent2", 52, 268, 516, 56, size=18, color=CREAM, align="left", wrap=True, multiline=True),
            label("labMoney", 52, 348, 100, size=19, color=GOLD),
            label("labMoneys", 160, 349, 70, size=18), value("txtMoney", 226, 346, 150, size=20),
            label("labTime", 390, 349, 70, size=18), value("txtTime", 450, 346, 120, size=20),
            use("button", "btnOK", x=220, y=402, w=180, h=56, style="red", size=22)]
    return {"kxui": 1, "stage": {"width": 620, "height": 480}, "root": {"children": kids}}


PACKAGES = {"pre_main": pre_main, "president_main": president_main, "departmentupdata": departmentupdata}


# ---------------------------------------------------------------- the default head

HEAD = 120


def default_head():
    """A gold office tower on a night sky: the picture of a department rather than a person."""
    windows = []
    for row in range(6):
        for col in range(3):
            lit = (row * 3 + col) % 4 != 1
            windows.append(rect(46 + 10 * col, 36 + 11 * row, 6, 7, "#fff1b8" if lit else "#5a3a12"))
    draw = [rect(0, 0, HEAD, HEAD, vgrad(0, HEAD, "#1a2a4a", "#0a0c18")),
            circle(92, 26, 10, "#fff3d6"), circle(96, 24, 9, "#1a2a4a"),
            rect(18, 70, 22, 42, "#2a2030"), rect(82, 60, 22, 52, "#2a2030"),
            rect(40, 28, 40, 86, vgrad(28, 86, GOLD_LIGHT, GOLD_DARK), stroke="#5a3a12", width=1.5),
            poly(40, 28, 60, 12, 80, 28, fill=GOLD), rect(58, 4, 4, 10, GOLD_LIGHT)]
    draw += windows
    draw += [rect(54, 100, 12, 14, "#3a2410"), rect(0, 110, HEAD, 10, "#120807"),
             rect(1, 1, HEAD - 2, HEAD - 2, None, stroke=GOLD, width=2)]
    return {"type": "sprite", "children": [shape(*draw)]}


def head_package():
    return {"kxui": 1, "stage": {"width": HEAD, "height": HEAD}, "library": {"defalut": default_head()},
            "root": {"children": []}}


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: sources.py HEAD_UI")
    write_package(sys.argv[1], head_package())
