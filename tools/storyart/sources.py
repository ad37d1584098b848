#!/usr/bin/env python3
"""The art of the opening story and the two creation screens, and the role head pictures. The
scenes are vector art of a film studio in 1980 Hong Kong: a neon-lit studio gate, a sound stage,
the harbour seen from an office.

This file is the only source of that art. tools/uipack/uipack.py composes the packages of
PACKAGES (data/res/lang/cn/NAME.ui) from it; the build runs `sources.py HEADS_UI` for the head
pictures' package and draws data/res/img/head/role_{sex}_{origin}.png from its symbols."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "uipack"))
from art import write_package, circle, ellipse, line, poly, radial  # noqa: E402
from art import (CREAM, GOLD, GOLD_LIGHT, NEON_CYAN, NEON_PINK, RED, RED_DEEP, SERIF, WOOD_DARK,  # noqa: E402
                 glow, rect, shape, text, vgrad)

W, H = 1024, 768


def skyline(base, color, seed):
    out = []
    x = 0
    k = seed
    while x < W:
        k = (k * 1103515245 + 12345) % 2147483648
        w = 40 + k % 70
        h = 80 + (k // 97) % 220
        out.append(rect(x, base - h, w, h + 2, color))
        # lit windows
        for wy in range(int(base - h + 12), int(base - 10), 22):
            for wx in range(int(x + 8), int(x + w - 10), 16):
                k = (k * 1103515245 + 12345) % 2147483648
                if k % 3 == 0:
                    out.append(rect(wx, wy, 7, 10, "#ffd98a" if k % 2 else "#9fe6ff"))
        x += w + 4
    return out


def neon_sign(x, y, label, color):
    return [
        shape(rect(x, y, 330, 96, "#120a14", r=10, stroke=color, width=4),
              filters=[glow(color, blur=16, strength=2.5)]),
        text("", x, y + 14, 330, 70, size=54, color="#fff6fb", bold=True, family=SERIF, value=label,
             filters=[glow(color, blur=14, strength=3)]),
    ]


def scene_gate():
    """Night: the studio gate under a neon sign, searchlights sweeping the sky."""
    kids = [
        shape(rect(0, 0, W, H, vgrad(0, H, "#070418", "#28104a", "#6b1d4a", "#1a0a10"))),
        shape(poly(300, 560, 80, 0, 210, 0, fill=radial(300, 560, 600, (0, "#fff3c880"), (1, "#fff3c800")))),
        shape(poly(760, 560, 820, 0, 980, 0, fill=radial(760, 560, 600, (0, "#c8f4ff70"), (1, "#c8f4ff00")))),
        shape(circle(860, 110, 46, fill=radial(860, 110, 46, (0, "#fffbe8"), (0.7, "#ffe9a8"), (1, "#ffe9a800")))),
        shape(*skyline(560, "#12081c", 7)),
        # studio wall and gate
        shape(rect(0, 520, W, 248, vgrad(520, 248, "#3a170e", "#1c0b07"))),
        shape(rect(330, 380, 364, 388, vgrad(380, 388, "#5a2615", "#2a0f08"), stroke=GOLD, width=4)),
        shape(rect(352, 450, 150, 318, vgrad(450, 318, "#7a2a18", "#3a130a"), stroke="#c98a2a", width=3),
              rect(522, 450, 150, 318, vgrad(450, 318, "#7a2a18", "#3a130a"), stroke="#c98a2a", width=3)),
        shape(circle(490, 610, 8, fill=GOLD_LIGHT), circle(534, 610, 8, fill=GOLD_LIGHT)),
        shape(rect(300, 364, 424, 28, vgrad(364, 28, GOLD_LIGHT, GOLD, "#8a5a12"))),
    ] + neon_sign(347, 250, "星光片场", NEON_PINK) + [
        text("", 347, 216, 330, 30, size=20, color=NEON_CYAN, bold=True, value="STARLIGHT STUDIOS  1980",
             filters=[glow(NEON_CYAN, blur=8, strength=2)]),
        # palm and lamp posts
        shape(rect(140, 440, 10, 330, "#0b0508"), rect(874, 440, 10, 330, "#0b0508")),
        shape(circle(145, 436, 22, fill=radial(145, 436, 60, (0, "#fff2b0"), (1, "#fff2b000"))),
              circle(879, 436, 22, fill=radial(879, 436, 60, (0, "#fff2b0"), (1, "#fff2b000")))),
        shape(rect(0, 700, W, 68, vgrad(700, 68, "#2a1a1a", "#0a0606"))),
    ]
    return {"type": "clip", "name": "itemsImage1", "children": kids}


def scene_stage():
    """The sound stage: a spotlight on an empty set, the camera and the director's chair."""
    kids = [
        shape(rect(0, 0, W, H, vgrad(0, H, "#0c0606", "#1d0c0a", "#2a120c"))),
        shape(rect(0, 0, W, 40, "#050303"), *[rect(60 + i * 140, 0, 8, 120, "#1a1010") for i in range(7)]),
        # painted backdrop: a street of old Hong Kong
        shape(rect(120, 180, 780, 420, vgrad(180, 420, "#3b5f6e", "#8c6a4a"))),
        shape(*[rect(140 + i * 110, 300 - (i % 3) * 40, 90, 300 + (i % 3) * 40, "#5a3a2a" if i % 2 else "#6b4632")
                for i in range(7)]),
        shape(*[rect(150 + i * 110, 330 - (i % 3) * 40, 70, 26, RED if i % 2 else "#e0a93a") for i in range(7)]),
        shape(rect(120, 180, 780, 420, None, stroke="#1a0c08", width=10)),
        shape(poly(470, 40, 250, 640, 800, 640, fill=radial(520, 60, 640, (0, "#fff6d870"), (1, "#fff6d800")))),
        shape(ellipse(230, 570, 600, 100, radial(530, 620, 300, (0, "#fff1c880"), (1, "#fff1c800")))),
        # camera on its tripod
        shape(line(170, 520, 120, 720, color="#2a2a2a", width=8), line(170, 520, 220, 720, color="#2a2a2a", width=8),
              line(170, 520, 170, 720, color="#2a2a2a", width=6)),
        shape(rect(110, 440, 130, 80, vgrad(440, 80, "#4a4a4a", "#1a1a1a"), r=8),
              circle(120, 420, 34, fill="#2c2c2c", stroke="#6a6a6a", width=3),
              circle(200, 420, 34, fill="#2c2c2c", stroke="#6a6a6a", width=3),
              rect(240, 462, 50, 36, "#333333"), circle(294, 480, 20, fill=radial(294, 480, 20, (0, "#9fd8ff"), (1, "#10202a")))),
        # director's chair
        shape(line(800, 560, 880, 720, color="#8a5a12", width=8), line(880, 560, 800, 720, color="#8a5a12", width=8),
              rect(780, 540, 120, 22, RED), rect(786, 470, 108, 50, RED),
              line(786, 470, 786, 560, color="#8a5a12", width=6), line(894, 470, 894, 560, color="#8a5a12", width=6)),
        text("", 786, 480, 108, 30, size=20, color=CREAM, bold=True, value="導演"),
        # clapperboard on the floor
        shape(rect(580, 500, 130, 80, "#111111", stroke=CREAM, width=2),
              poly(580, 500, 710, 500, 716, 476, 586, 476, fill="#f5f5f5"),
              *[poly(592 + i * 26, 476, 606 + i * 26, 476, 600 + i * 26, 500, 586 + i * 26, 500, fill="#111111")
                for i in range(5)]),
        text("", 586, 516, 120, 50, size=18, color=CREAM, value="第一場"),
    ]
    return {"type": "clip", "name": "itemsImage2", "children": kids}


def scene_harbour():
    """Dusk from the new company's office: the harbour, a junk under sail, the desk."""
    kids = [
        shape(rect(0, 0, W, H, vgrad(0, H, "#ff9a5a", "#e0506a", "#5a2a6a", "#1a1030"))),
        shape(circle(720, 360, 70, fill=radial(720, 360, 70, (0, "#fff0c0"), (0.8, "#ffb060"), (1, "#ffb06000")))),
        shape(*skyline(430, "#2a1438", 11)),
        shape(poly(0, 360, 160, 250, 320, 330, 480, 240, 640, 340, 0, 340, fill="#3a1c4a")),
        shape(rect(0, 430, W, 200, vgrad(430, 200, "#6a3a6a", "#2a1a3a"))),
        shape(*[rect(80 + i * 130, 450 + (i % 4) * 30, 60, 3, "#ffcf8a80") for i in range(8)]),
        # a junk
        shape(poly(380, 520, 500, 520, 480, 545, 400, 545, fill="#1a0a08"),
              poly(420, 520, 420, 420, 470, 440, 470, 520, fill="#b3461f"),
              poly(440, 420, 440, 380, 462, 396, 462, 420, fill="#c9662f")),
        # the window frame and desk of the office
        shape(rect(0, 0, W, 40, WOOD_DARK), rect(0, 0, 40, H, WOOD_DARK), rect(984, 0, 40, H, WOOD_DARK),
              rect(500, 0, 24, 620, WOOD_DARK), rect(0, 300, W, 16, WOOD_DARK)),
        shape(rect(0, 600, W, 168, vgrad(600, 168, "#5a2615", "#2a0f08"), stroke=GOLD, width=3)),
        shape(rect(90, 560, 170, 50, "#1a1a1a", r=6), circle(120, 585, 10, fill="#444444"),
              rect(700, 540, 220, 70, "#e8e0c8"), rect(712, 552, 196, 6, "#b0a890"), rect(712, 568, 150, 6, "#b0a890")),
        text("", 700, 580, 220, 30, size=18, color="#8a2a12", bold=True, value="公司註冊書"),
    ]
    return {"type": "clip", "name": "itemsImage3", "children": kids}


def figure(x, y, s=1.0, hair="#1a0f0a", dress=RED, skin="#f2c8a0"):
    """A standing woman in a 1980s suit with big shoulders: the companion, in a spotlight."""
    def p(*pts):
        return [v * s + (x if i % 2 == 0 else y) for i, v in enumerate(pts)]

    def box(x0, y0, w, h):
        return [x + x0 * s, y + y0 * s, w * s, h * s]

    return [
        shape(ellipse(x - 300 * s, y - 200 * s, 600 * s, 760 * s,
                      radial(x, y + 120 * s, 380 * s, (0, "#ffe7b060"), (0.6, "#b3161f30"), (1, "#00000000")))),
        # She ends above the caption band's gold line, so the story text never runs over her.
        shape(ellipse(*box(-140, 326, 280, 24), "#00000080")),
        shape(poly(*p(-70, 120, 70, 120, 89, 345, -89, 345), fill=vgrad(y + 120 * s, 225 * s, dress, RED_DEEP)),
              poly(*p(-96, 124, 96, 124, 80, 180, -80, 180), fill=dress),
              poly(*p(-22, 118, 22, 118, 0, 190), fill=CREAM),
              poly(*p(-6, 124, 6, 124, 0, 186), fill=GOLD),
              {"ellipse": box(-64, -36, 128, 176), "fill": hair},
              rect(*box(-12, 92, 24, 30), fill=skin),
              {"ellipse": box(-40, -4, 80, 104), "fill": skin},
              poly(*p(-44, 30, -40, -20, 0, -30, 40, -20, 44, 30, 20, 0, -20, 0), fill=hair),
              {"ellipse": box(-26, 36, 14, 7), "fill": "#2a1a14"},
              {"ellipse": box(12, 36, 14, 7), "fill": "#2a1a14"},
              {"ellipse": box(-10, 70, 20, 8), "fill": "#c0303a"},
              circle(x - 42 * s, y + 56 * s, 5 * s, fill=GOLD_LIGHT),
              circle(x + 42 * s, y + 56 * s, 5 * s, fill=GOLD_LIGHT)),
        # a folder held at the waist
        shape(poly(*p(-60, 250, 20, 236, 30, 300, -50, 314), fill="#e8e0c8"),
              poly(*p(-60, 250, 20, 236, 22, 246, -58, 260), fill="#8a2a12")),
    ]


def story():
    band = {"type": "sprite", "children": [
        shape(rect(0, 0, W, 190, vgrad(0, 190, "#00000000", "#000000c0", "#000000e8"))),
        shape(rect(60, 36, W - 120, 2, GOLD)),
        text("", 80, 54, W - 160, 124, size=28, color=CREAM, align="left", family=SERIF,
             multiline=True, wrap=True),
    ]}
    hint = {"type": "sprite", "children": [
        text("", W - 260, H - 44, 220, 30, size=18, color=GOLD_LIGHT, align="right", value="点击继续 ▶",
             filters=[glow("#ff9a2a", blur=6, strength=1.2)]),
    ]}
    hit = shape(rect(0, 0, W, H, "#000000"))
    companion = {"type": "clip", "name": "companion", "visible": False, "children": figure(800, 170, 1.25)}
    return {
        "kxui": 1, "stage": {"width": W, "height": H},
        # Dark behind the pictures: a faded picture leaves the night, not the screen underneath.
        "root": {"children": [shape(rect(0, 0, W, H, "#0a0608")), scene_gate(), scene_stage(), scene_harbour(),
                              companion,
                              {"type": "button", "name": "btnText", "y": H - 190, "up": band, "mouse": False},
                              {"type": "button", "name": "stageClick", "up": hint, "hit": hit}]},
    }


def backdrop():
    return [
        shape(rect(0, 0, W, H, vgrad(0, H, "#1a0610", "#3a0e1a", "#140608"))),
        shape(*[poly(120 + i * 200, 0, 40 + i * 200, H, 80 + i * 200, H, 150 + i * 200, 0,
                     fill="#ffffff08") for i in range(5)]),
        shape(rect(0, 0, W, 26, "#0d0a09"), rect(0, H - 26, W, 26, "#0d0a09"),
              *[rect(10 + i * 28, 8, 14, 10, "#d9c9a3") for i in range(37)],
              *[rect(10 + i * 28, H - 18, 14, 10, "#d9c9a3") for i in range(37)]),
    ]


def label(name, x, y, w=220, size=24, color=GOLD_LIGHT, align="left"):
    return text(name, x, y, w, size * 1.5, size=size, color=color, bold=True, align=align)


def head_slot(name, x, y, w=240, h=300):
    return [
        shape(rect(x - 10, y - 10, w + 20, h + 20, vgrad(y, h, GOLD_LIGHT, GOLD, "#8a5a12"), r=6),
              rect(x, y, w, h, "#1a0c08")),
        {"type": "sprite", "name": name, "x": x, "y": y, "children": [shape(rect(0, 0, w, h, "#00000001"))]},
    ]


def create_role():
    kids = backdrop() + [
        {"type": "use", "art": "panel", "x": 62, "y": 30, "w": 900, "h": 690, "title": "labTip"},
    ] + head_slot("imgHead", 130, 160) + [
        {"type": "use", "art": "button", "name": "btnBigLeft", "style": "wood", "x": 120, "y": 490, "w": 120,
         "h": 46, "size": 20, "label": "◀ 上一个"},
        {"type": "use", "art": "button", "name": "btnBigRight", "style": "wood", "x": 260, "y": 490, "w": 120,
         "h": 46, "size": 20, "label": "下一个 ▶"},
        label("labRole", 430, 160),
        {"type": "use", "art": "input_box", "name": "txtRole", "x": 430, "y": 200, "w": 300, "h": 54},
        {"type": "use", "art": "button", "name": "btnAuto", "style": "gold", "x": 750, "y": 199, "w": 150, "h": 56,
         "label": "随机"},
        label("labSex", 430, 282),
        {"type": "use", "art": "button", "name": "itemsSex1", "style": "wood", "x": 430, "y": 322, "w": 130, "h": 56,
         "label": "男"},
        {"type": "use", "art": "button", "name": "itemsSex2", "style": "wood", "x": 590, "y": 322, "w": 130, "h": 56,
         "label": "女"},
        {"type": "clip", "name": "chooseMC", "mouse": False, "children": [
            shape(rect(-6, -6, 142, 68, None, r=10, stroke=NEON_CYAN, width=4),
                  filters=[glow(NEON_CYAN, blur=10, strength=2)])]},
        label("labBackground", 430, 404),
        {"type": "use", "art": "inset", "x": 430, "y": 444, "w": 470, "h": 150},
        text("txtBackground", 130, 556, 240, 36, size=24, color=GOLD_LIGHT, bold=True),
        text("txtMem", 446, 456, 440, 130, size=20, color=CREAM, align="left", multiline=True, wrap=True),
        {"type": "use", "art": "button", "name": "btnOK", "x": 412, "y": 620, "w": 200, "h": 60, "label": "创建角色"},
    ]
    return {"kxui": 1, "stage": {"width": W, "height": H}, "root": {"children": kids}}


def create_company():
    kids = backdrop() + [
        {"type": "use", "art": "panel", "x": 62, "y": 30, "w": 900, "h": 690, "title": "labTip"},
    ] + head_slot("imgHead", 110, 150, 160, 200) + [
        label("labRole", 300, 150, 150),
        text("txtRole", 440, 150, 220, 36, size=24, color=CREAM, align="left"),
        label("labSex", 300, 196, 150),
        text("txtSex", 440, 196, 220, 36, size=24, color=CREAM, align="left"),
        label("labBackground", 300, 242, 180),
        text("txtBackground", 480, 242, 220, 36, size=24, color=CREAM, align="left"),
        label("labComp", 300, 296, 150),
        {"type": "use", "art": "input_box", "name": "txtComp", "x": 440, "y": 288, "w": 300, "h": 54},
        {"type": "use", "art": "button", "name": "btnAuto", "style": "gold", "x": 760, "y": 287, "w": 150, "h": 56,
         "label": "随机"},
        label("labCityTitle", 110, 370, 300),
    ] + [
        {"type": "use", "art": "button", "name": "itemsCity%d" % (i + 1), "style": "wood",
         "x": 110 + (i % 4) * 200, "y": 410 + (i // 4) * 66, "w": 180, "h": 54}
        for i in range(4)
    ] + [
        {"type": "use", "art": "inset", "x": 110, "y": 480, "w": 800, "h": 130},
        label("labCityName", 126, 490, 150, 22),
        text("txtCity", 266, 490, 200, 34, size=22, color=CREAM, align="left"),
        label("labCityPeople", 500, 490, 150, 22),
        text("txtPeople", 640, 490, 200, 34, size=22, color=CREAM, align="left"),
        label("labCityMem", 126, 530, 150, 22),
        text("txtCityMem", 266, 530, 630, 74, size=20, color=CREAM, align="left", multiline=True, wrap=True),
        {"type": "use", "art": "button", "name": "btnCreate", "x": 412, "y": 628, "w": 200, "h": 60,
         "label": "创建公司"},
    ]
    return {"kxui": 1, "stage": {"width": W, "height": H}, "root": {"children": kids}}


def head(sex, origin):
    """A portrait on a backdrop of where the role comes from: 1 a harbour with a junk, 2 lit
    arcade windows, 3 a domed bank house, 4 a warm lamp glow."""
    bg = {1: ("#2a6a8a", "#0f2a3a"), 2: ("#6a4a3a", "#2a1a12"), 3: ("#3a5a3a", "#142414"),
          4: ("#8a6a2a", "#2a1a08")}[origin]
    suit = {1: "#3a6a9a", 2: "#6a5a4a", 3: "#2a3a5a", 4: "#1a1a1a"}[origin]
    kids = [shape(rect(0, 0, 240, 300, vgrad(0, 300, *bg)))]
    if origin == 1:
        kids.append(shape(poly(0, 220, 60, 180, 140, 200, 240, 170, 240, 300, 0, 300, fill="#0f2a3a80"),
                          poly(150, 170, 200, 170, 190, 182, 160, 182, fill="#1a0a08")))
    elif origin == 2:
        kids.append(shape(*[rect(10 + (i % 4) * 58, 20 + (i // 4) * 50, 40, 30, "#ffd98a40") for i in range(12)]))
    elif origin == 3:
        kids.append(shape(poly(60, 120, 120, 70, 180, 120, fill="#ffffff20"), rect(80, 120, 80, 80, "#ffffff18")))
    else:
        kids.append(shape(circle(120, 90, 90, fill=radial(120, 90, 90, (0, "#ffe7a060"), (1, "#ffe7a000")))))
    skin = "#f2c8a0"
    hair = "#1a0f0a"
    if sex == 1:
        kids.append(shape(poly(30, 300, 50, 220, 190, 220, 210, 300, fill=suit),
                          poly(100, 220, 140, 220, 120, 270, fill=CREAM),
                          poly(114, 228, 126, 228, 122, 272, 118, 272, fill=RED),
                          rect(104, 190, 32, 34, fill=skin),
                          {"ellipse": [72, 92, 96, 118], "fill": skin},
                          {"ellipse": [68, 74, 104, 56], "fill": hair},
                          rect(70, 96, 12, 40, fill=hair), rect(158, 96, 12, 40, fill=hair),
                          {"ellipse": [94, 140, 14, 7], "fill": "#2a1a14"},
                          {"ellipse": [132, 140, 14, 7], "fill": "#2a1a14"},
                          rect(106, 178, 28, 4, fill="#a05040")))
    else:
        kids.append(shape({"ellipse": [52, 70, 136, 190], "fill": hair},
                          poly(30, 300, 50, 222, 190, 222, 210, 300, fill=suit),
                          poly(40, 230, 80, 214, 90, 240, fill=suit), poly(200, 230, 160, 214, 150, 240, fill=suit),
                          rect(106, 190, 28, 34, fill=skin),
                          {"ellipse": [76, 96, 88, 110], "fill": skin},
                          poly(72, 110, 168, 110, 160, 80, 80, 80, fill=hair),
                          {"ellipse": [96, 140, 14, 7], "fill": "#2a1a14"},
                          {"ellipse": [130, 140, 14, 7], "fill": "#2a1a14"},
                          {"ellipse": [110, 176, 20, 7], "fill": "#c0303a"},
                          circle(78, 160, 5, fill=GOLD_LIGHT), circle(162, 160, 5, fill=GOLD_LIGHT)))
    kids.append(shape(rect(0, 0, 240, 300, None, stroke="#00000080", width=6)))
    return {"type": "sprite", "children": kids}


def heads():
    lib = {"role_%d_%d" % (s, o): head(s, o) for s in (1, 2) for o in (1, 2, 3, 4)}
    return {"kxui": 1, "stage": {"width": 240, "height": 300}, "library": lib, "root": {"children": []}}


PACKAGES = {"cg_animation": story, "create_role": create_role, "create_company": create_company}


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: sources.py HEADS_UI")
    write_package(sys.argv[1], heads())
