#!/usr/bin/env python3
"""The star department's screens: the hub with its secretary, the list of the company's actors,
the actor sheet with its two pages and the biography panel.

This file is the only source of that art; tools/uipack/uipack.py composes the packages
(PACKAGES) from it with the shared symbols of tools/uipack/art.py."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "uipack"))
from art import circle, ellipse, line, picture_slot, poly, sprite_node as sprite, use_node as use  # noqa: E402
from art import CREAM, GOLD, GOLD_DARK, GOLD_LIGHT, NEON_CYAN, RED_BRIGHT, RED_DEEP, glow, rect, shape, text, vgrad  # noqa: E402,E501

VALUE = "#ffe7a0"
LABEL = "#d9b98a"


# ---------------------------------------------------------------- the hub

def secretary(x, y):
    """The department's secretary in a red suit, with the speech bubble holding txtTip."""
    figure = shape(
        ellipse(40, 250, 120, 24, "#00000055"),
        poly(62, 118, 138, 118, 156, 262, 44, 262, fill=vgrad(118, 144, "#2a6f9a", "#123650")),
        poly(88, 118, 112, 118, 100, 140, fill="#f4d9b8"),
        rect(90, 100, 20, 22, "#f4d9b8"),
        ellipse(72, 44, 56, 64, "#f4d9b8"),
        ellipse(64, 30, 72, 40, "#2b1a10"),
        rect(64, 48, 12, 56, "#2b1a10", r=5),
        rect(124, 48, 12, 56, "#2b1a10", r=5),
        circle(89, 78, 3, "#1b1110"),
        circle(111, 78, 3, "#1b1110"),
        ellipse(94, 90, 12, 6, "#d0404a"),
        line(70, 150, 130, 150, color=GOLD_LIGHT, width=2),
        # a star badge on the lapel
        poly(120, 160, 124, 170, 134, 170, 126, 176, 129, 186, 120, 180, 111, 186, 114, 176, 106, 170, 116, 170,
             fill=GOLD_LIGHT))
    bubble = shape(rect(170, 10, 250, 150, "#fff6e0", r=12, stroke=GOLD, width=3),
                   poly(172, 110, 150, 140, 190, 124, fill="#fff6e0"))
    tip = text("txtTip", 186, 24, 220, 124, size=19, color="#4a2412", align="left", wrap=True, multiline=True)
    return {"type": "clip", "name": "secretary", "x": x, "y": y, "mouse": False,
            "frames": [{"children": [figure, bubble, tip]}]}


def star_main():
    kids = [use("panel", w=760, h=460, title="labTip"), use("close_button", "btnClose3", x=648, y=8)]
    for i, style in enumerate(("gold", "wood", "wood")):
        kids.append(use("button", "itemsButton%d" % (i + 1), x=56, y=100 + 92 * i, w=250, h=70, style=style, size=26))
    kids.append(text("labTips", 56, 384, 648, 56, size=17, color=LABEL, align="left", wrap=True, multiline=True))
    kids.append(secretary(320, 120))
    return {"kxui": 1, "stage": {"width": 760, "height": 460}, "root": {"children": kids}}


# ---------------------------------------------------------------- the actor list

ROW_W, ROW_H = 800, 138


def star_row(n, y):
    kids = [use("row", w=ROW_W, h=ROW_H), picture_slot("image", 24, 24, 90),
            text("txtName", 134, 12, 240, 32, size=24, color=GOLD_LIGHT, bold=True, align="left"),
            text("txtLv", 134, 52, 220, 26, size=18, align="left"),
            text("txtPower", 134, 84, 220, 26, size=18, align="left"),
            text("txtStatus", 360, 52, 200, 26, size=18, align="left")]
    # The four buttons of the normal mode, two by two; in book mode the learning button takes
    # their place.
    for i, name in enumerate(("btn_detailed", "btn_prop", "btn_protection", "btn_cose")):
        kids.append(use("button", name, x=560 + 112 * (i % 2), y=18 + 54 * (i // 2), w=104, h=46,
                        style="gold" if i == 0 else "wood", size=18))
    kids.append(use("button", "btnTalent", x=572, y=42, w=196, h=54, style="red", size=22))
    kids.append(use("button", "btnTip", x=400, y=82, w=110, h=34, style="wood", size=16))
    return sprite("itemsLine%d" % n, 30, y, kids)


def star_actor_list():
    kids = [use("panel", w=860, h=600, title="labTip"), use("close_button", "btnClose3", x=748, y=8)]
    kids += [star_row(i + 1, 78 + 146 * i) for i in range(3)]
    kids += [use("pager_button", "btnUp", x=190, y=524, direction="up"),
             text("labPage1", 334, 530, 36, 34, size=22, color=GOLD_LIGHT),
             use("page_text", x=375, y=527),
             text("labPage2", 490, 530, 36, 34, size=22, color=GOLD_LIGHT),
             use("pager_button", "btnDown", x=538, y=524, direction="down")]
    return {"kxui": 1, "stage": {"width": 860, "height": 600}, "root": {"children": kids}}


# ---------------------------------------------------------------- the actor sheet

SHEET_W, SHEET_H = 900, 620
BAR_FRAMES = 20


def bar(name, x, y, w=300, h=18, colors=("#3de8ff", "#1a7fa0")):
    """A progress clip: frame k fills k twentieths of the bar."""
    frames = []
    for k in range(1, BAR_FRAMES + 1):
        fill = (w - 4) * k / BAR_FRAMES
        frames.append({"children": [shape(rect(2, 2, fill, h - 4, vgrad(2, h - 4, *colors), r=(h - 4) / 2))]})
    back = shape(rect(0, 0, w, h, "#120807", r=h / 2, stroke=GOLD_DARK, width=1.5))
    return {"type": "clip", "name": name, "x": x, "y": y, "mouse": False, "children": [back], "frames": frames}


# Where each of the 24 line texts stands: (x, y, width, size, colour).
def sheet_lines():
    spots = [(216, 90, 300, 26, GOLD_LIGHT)]                      # 1 name
    spots += [(216, 136, 60, 17, LABEL), (560, 136, 160, 17, CREAM)]  # 2, 3 experience
    spots += [(216, 170, 60, 17, LABEL), (560, 170, 160, 17, CREAM)]  # 4, 5 stamina
    spots += [(216, 206, 100, 18, LABEL), (316, 206, 120, 18, CREAM)]  # 6, 7 growth
    col = [(460, 206), (56, 252), (276, 252), (496, 252), (56, 284), (276, 284)]  # 8 .. 13
    spots += [(x, y, 210, 18, CREAM) for x, y in col]
    spots += [(56, 330, 120, 19, GOLD_LIGHT), (176, 330, 140, 17, LABEL)]  # 14, 15 headings
    spots += [(56, 362 + 32 * i, 300, 18, CREAM) for i in range(4)]       # 16 .. 19 skills
    spots += [(460, 330, 160, 19, GOLD_LIGHT)]                             # 20 heading
    spots += [(460, 362 + 32 * i, 300, 18, CREAM) for i in range(4)]      # 21 .. 24 talents
    return [text("itemsType%d" % (i + 1), x, y, w, s + 12, size=s, color=c, align="left")
            for i, (x, y, w, s, c) in enumerate(spots)]


def talent_row(n, y):
    return sprite("itemsLine%d" % n, 60, y, [
        shape(rect(0, 0, 780, 84, vgrad(0, 84, "#4a1d12ee", "#1c0b07ee"), r=10, stroke=GOLD_DARK, width=1.5),
              mouse=False),
        use("button", "btnOK", x=12, y=16, w=170, h=52, style="gold", size=20),
        text("txtName", 200, 10, 560, 64, size=18, align="left", wrap=True, multiline=True)])


def role_main():
    page = shape(rect(36, 78, SHEET_W - 72, 470, "#120807aa", r=12, stroke="#e0a93a88", width=1.5),
                 rect(56, 236, SHEET_W - 112, 1, "#e0a93a66"), rect(56, 318, SHEET_W - 112, 1, "#e0a93a66"),
                 rect(440, 326, 1, 190, "#e0a93a66"))
    kids = [use("panel", w=SHEET_W, h=SHEET_H, title="labTip"), use("close_button", "btnClose3", x=788, y=8),
            sprite("bg", 0, 0, [page], mouse=False), picture_slot("image", 56, 92, 140)]
    kids += sheet_lines()
    kids += [bar("expMc", 280, 141, 270), bar("powerMc", 280, 175, 270, colors=("#ff6a4f", "#a0281a")),
             use("button", "lifeBtn", x=720, y=92, w=130, h=48, style="gold", size=20)]
    kids += [talent_row(i + 1, 96 + 96 * i) for i in range(5)]
    kids += [use("pager_button", "btnUp", x=250, y=560, direction="up"),
             use("pager_button", "btnDown", x=520, y=560, direction="down"),
             text("txtTip", 100, 250, 700, 40, size=24, color=LABEL)]
    kids += [dict(use("layer_arrow", "btnLeft", direction="left"), x=2, y=262),
             dict(use("layer_arrow", "btnRigth", direction="right"), x=SHEET_W - 54, y=262)]
    return {"kxui": 1, "stage": {"width": SHEET_W, "height": SHEET_H}, "root": {"children": kids}}


# ---------------------------------------------------------------- the biography

def life_main():
    kids = [use("panel", w=620, h=420, title="labTip"), use("close_button", "btnClose3", x=508, y=8),
            use("inset", x=40, y=84, w=540, h=290),
            text("txtComp", 60, 100, 500, 260, size=20, align="left", wrap=True, multiline=True)]
    return {"kxui": 1, "stage": {"width": 620, "height": 420}, "root": {"children": kids}}


PACKAGES = {"star_main": star_main, "star_actor_list": star_actor_list, "role_main": role_main,
            "life_main": life_main}
