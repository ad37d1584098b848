#!/usr/bin/env python3
"""The talent search's windows: the launch screen with its type buttons, scout card and place
line, the place picker, the scout picker, the results list, the negotiation and the found item.
tools/uipack/uipack.py composes the packages (PACKAGES) from this file; the repeated rows and
buttons are drawn by loops here rather than copied by hand."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "uipack"))
from art import CREAM, GOLD, GOLD_LIGHT, INK, NEON_CYAN, rect, shape, text, vgrad  # noqa: E402

LABEL = "#f3d9a4"
VALUE = CREAM


def use(art, **kw):
    n = {"type": "use", "art": art}
    n.update(kw)
    return n


def window(w, h, children, title="labTitle"):
    return {"kxui": 1, "stage": {"width": w, "height": h},
            "root": {"children": [use("panel", w=w, h=h, title=title)] + children}}


def close(w):
    return use("close_button", name="btnClose3", x=w - 112, y=9)


def head(name, x, y, size):
    """A picture slot in a gold frame: the frame is art, the slot an empty sprite of its width."""
    return [shape(rect(x - 4, y - 4, size + 8, size + 8, vgrad(y - 4, size + 8, GOLD_LIGHT, GOLD, "#8a5a12"), r=8),
                  rect(x, y, size, size, vgrad(y, size, "#3a4a6a", "#141a2a"), r=5), mouse=False),
            {"type": "sprite", "name": name, "x": x, "y": y,
             "children": [shape(rect(0, 0, size, size, "#00000000"))]}]


def values(x, y, col_w, row_h, labels=True, cols=2, names=("lab", "itemsTxt"), size=18, count=6):
    """Six label and value pairs in columns, the labels taking their text from the language file."""
    out = []
    for i in range(count):
        cx = x + (i % cols) * col_w
        cy = y + (i // cols) * row_h
        if labels:
            out.append(text("%s%d" % (names[0], i + 1), cx, cy, 104, row_h, size=size, color=LABEL, align="left"))
        out.append(text("%s%d" % (names[1], i + 1), cx + 104, cy, col_w - 110, row_h, size=size, color=VALUE,
                        align="left"))
    return out


def pager(w, y):
    return [use("pager_button", name="btnUp", direction="up", x=w / 2 - 230, y=y),
            use("page_text", name="txtPage", x=w / 2 - 55, y=y + 3),
            use("pager_button", name="btnDown", direction="down", x=w / 2 + 98, y=y)]


def seach_main():
    w, h = 900, 600
    kids = [close(w), use("inset", x=28, y=78, w=214, h=430)]
    for i in range(5):
        kids.append(use("button", name="itemsType%d" % (i + 1), x=44, y=94 + i * 82, w=182, h=62, style="wood",
                        size=22))
    kids += [use("inset", x=258, y=78, w=614, h=120),
             text("txtTips", 274, 88, 582, 66, size=18, color=VALUE, align="left", multiline=True, wrap=True),
             text("txtMoneyStr", 274, 158, 150, 30, size=20, color=LABEL, align="left"),
             text("txtMoney", 424, 158, 200, 30, size=22, color=GOLD_LIGHT, bold=True, align="left"),
             use("inset", x=258, y=210, w=614, h=186)]
    kids += head("imgHead", 276, 236, 104)
    kids += [text("txtRole", 262, 350, 136, 30, size=20, color=GOLD_LIGHT, bold=True)]
    kids += values(404, 226, 236, 40)
    kids += [use("button", name="btnRole", x=714, y=344, w=146, h=44, style="gold", size=18),
             use("inset", x=258, y=408, w=614, h=100),
             text("labLocal", 274, 420, 120, 32, size=20, color=LABEL, align="left"),
             text("txtLocal", 394, 420, 300, 32, size=20, color=VALUE, align="left"),
             use("button", name="btnLocal", x=714, y=416, w=146, h=40, style="gold", size=18),
             text("labTime", 274, 464, 120, 32, size=20, color=LABEL, align="left"),
             text("txtTime", 394, 464, 300, 32, size=22, color=NEON_CYAN, bold=True, align="left"),
             use("button", name="btnList", x=258, y=524, w=200, h=56, style="wood"),
             use("button", name="btnOK", x=672, y=524, w=200, h=56, style="red")]
    return window(w, h, kids)


def seach_local():
    w, h = 780, 560
    kids = [close(w), text("labTips", 30, 72, w - 60, 32, size=20, color=LABEL)]
    for c, letter in enumerate("ABC"):
        x = 30 + c * 246
        kids += [use("inset", x=x, y=112, w=228, h=420),
                 text("itemsTxt%d" % (c + 1), x, 120, 228, 36, size=24, color=GOLD_LIGHT, bold=True)]
        for i in range(6):
            kids.append(use("button", name="items%s%d" % (letter, i + 1), x=x + 24, y=166 + i * 60, w=180, h=50,
                            style="wood", size=20))
    return window(w, h, kids)


def searcher_row(i, y):
    kids = [use("row", w=800, h=100)] + head("imgHead", 30, 10, 80)
    kids += [text("txtName", 124, 8, 180, 30, size=20, color=GOLD_LIGHT, bold=True, align="left")]
    kids += values(124, 38, 220, 28, cols=3, size=16)
    return {"type": "sprite", "name": "itemsList%d" % i, "x": 30, "y": y, "children": kids}


def seach_searcher():
    w, h = 860, 620
    kids = [close(w), use("inset", x=20, y=76, w=820, h=458)]
    for i in range(4):
        kids.append(searcher_row(i + 1, 86 + i * 110))
    return window(w, h, kids + pager(w, 552))


def actor_row(i, y):
    kids = [use("row", w=840, h=112)] + head("imgHead", 28, 12, 88)
    kids += [text("txtName", 130, 6, 200, 30, size=20, color=GOLD_LIGHT, bold=True, align="left"),
             use("stars", name="mcStar", x=334, y=12, size=18)]
    for k in range(4):
        cx = 130 + (k % 2) * 170
        cy = 42 + (k // 2) * 30
        kids += [text("itemsLab%d" % (k + 1), cx, cy, 100, 28, size=16, color=LABEL, align="left"),
                 text("itemsTxt%d" % (k + 1), cx + 100, cy, 66, 28, size=16, color=VALUE, align="left")]
    for k in range(3):
        kids.append(text("itemsEvent%d" % (k + 1), 130, 34 + k * 24, 480, 24, size=16, color=VALUE, align="left"))
    kids += [text("txtTime", 560, 40, 120, 30, size=20, color=NEON_CYAN, bold=True),
             use("button", name="btnOK", x=690, y=30, w=120, h=50, style="gold", size=20),
             use("button", name="btnOther1", x=690, y=4, w=120, h=40, style="wood", size=16, visible=False),
             use("button", name="btnOther2", x=690, y=64, w=120, h=40, style="wood", size=16, visible=False)]
    return {"type": "sprite", "name": "itemsList%d" % i, "x": 30, "y": y, "children": kids}


def seach_actor():
    w, h = 900, 660
    kids = [close(w), text("labTips", 30, 68, w - 60, 30, size=18, color=LABEL),
            use("inset", x=20, y=100, w=860, h=488)]
    for i in range(4):
        kids.append(actor_row(i + 1, 108 + i * 120))
    return window(w, h, kids + pager(w, 600))


def seach_actor_talk():
    w, h = 720, 540
    kids = [close(w), use("inset", x=28, y=78, w=664, h=200)]
    kids += head("imgHead", 48, 96, 120)
    kids += [text("txtName", 36, 228, 144, 30, size=22, color=GOLD_LIGHT, bold=True),
             use("stars", name="mcStar", x=200, y=92, size=22)]
    kids += values(200, 130, 244, 40, size=18)
    kids += [use("inset", x=28, y=290, w=664, h=160)]
    for k in range(4):
        kids.append(text("itemsElse%d" % (k + 1), 48, 300 + k * 36, 624, 34, size=19,
                         color=GOLD_LIGHT if k == 0 else VALUE, align="left"))
    kids += [use("button", name="btnItem", x=120, y=466, w=190, h=56, style="wood"),
             use("button", name="btnOK", x=410, y=466, w=190, h=56, style="red")]
    return window(w, h, kids)


def seach_actor_view():
    w, h = 620, 460
    kids = [close(w), use("inset", x=28, y=78, w=564, h=290)]
    kids += head("imgHead", 50, 100, 120)
    kids += [text("txtName", 36, 232, 148, 30, size=20, color=GOLD_LIGHT, bold=True),
             text("labType", 200, 100, 120, 30, size=19, color=LABEL, align="left"),
             text("txtType", 320, 100, 250, 30, size=19, color=VALUE, align="left"),
             text("labPinzhi", 200, 140, 120, 30, size=19, color=LABEL, align="left"),
             text("txtPinzhi", 320, 140, 250, 30, size=19, color=VALUE, align="left"),
             text("labTips", 200, 180, 120, 30, size=19, color=LABEL, align="left"),
             text("txtTips", 200, 212, 372, 140, size=17, color=VALUE, align="left", multiline=True, wrap=True),
             use("button", name="btnOK", x=215, y=386, w=190, h=56, style="red")]
    return window(w, h, kids)


PACKAGES = {
    "seach_main": seach_main,
    "seach_local": seach_local,
    "seach_searcher": seach_searcher,
    "seach_actor": seach_actor,
    "seach_actor_talk": seach_actor_talk,
    "seach_actor_view": seach_actor_view,
}
