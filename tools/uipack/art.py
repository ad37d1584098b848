"""The shared look of the game: parametric symbols for panels, buttons, tabs, check boxes,
list rows, pagers, star ratings and the loading cover.

A 1980s Hong Kong film studio: lacquered wood, film-poster reds and golds, neon accents and
film-strip bands. Every function returns a package node (a dict in the package format);
uipack inlines it where a source node says {"type": "use", "art": NAME, ...}.
"""

# Palette
WOOD_DARK = "#1c0b07"
WOOD = "#3a170e"
WOOD_LIGHT = "#5a2615"
RED_DEEP = "#6e0b12"
RED = "#b3161f"
RED_BRIGHT = "#e0323a"
GOLD_DARK = "#8a5a12"
GOLD = "#e0a93a"
GOLD_LIGHT = "#ffe7a0"
CREAM = "#fff3d6"
INK = "#120807"
NEON_PINK = "#ff4fa3"
NEON_CYAN = "#3de8ff"
FILM = "#0d0a09"
SPROCKET = "#d9c9a3"

SANS = "sans"
SERIF = "serif"


def gold(h, y=0):
    return {"linear": [0, y, 0, y + h], "stops": [[0, GOLD_LIGHT], [0.45, GOLD], [1, GOLD_DARK]]}


def vgrad(y, h, *colors):
    n = len(colors) - 1
    return {"linear": [0, y, 0, y + h], "stops": [[i / n, c] for i, c in enumerate(colors)]}


def glow(color, blur=8, strength=2, alpha=0.9, inner=False):
    g = {"color": color, "alpha": alpha, "blur": blur, "strength": strength}
    if inner:
        g["inner"] = True
    return {"glow": g}


def shape(*cmds, **props):
    n = {"type": "shape", "draw": list(cmds)}
    n.update(props)
    return n


def rect(x, y, w, h, fill=None, r=0, stroke=None, width=1):
    c = {"rect": [x, y, w, h]}
    if r:
        c["radius"] = r
    if fill is not None:
        c["fill"] = fill
    if stroke:
        c["stroke"] = {"color": stroke, "width": width}
    return c


def _at(values, places):
    """The coordinates as given, or rounded to `places` decimals (generators that compute them)."""
    return list(values) if places is None else [round(v, places) for v in values]


def poly(*pts, fill=None, stroke=None, width=1, places=None):
    c = {"poly": _at(pts, places)}
    if fill:
        c["fill"] = fill
    if stroke:
        c["stroke"] = {"color": stroke, "width": width}
    return c


def circle(cx, cy, r, fill=None, stroke=None, width=1, places=None):
    c = {"circle": _at((cx, cy, r), places)}
    if fill:
        c["fill"] = fill
    if stroke:
        c["stroke"] = {"color": stroke, "width": width}
    return c


def ellipse(x, y, w, h, fill):
    return {"ellipse": [x, y, w, h], "fill": fill}


def line(*pts, color, width=2):
    return {"line": list(pts), "stroke": {"color": color, "width": width}}


def radial(cx, cy, r, *stops):
    return {"radial": [cx, cy, r], "stops": [list(s) for s in stops]}


def text(name, x, y, w, h, size=22, color=CREAM, bold=False, align="center", family=SANS, value="", **extra):
    n = {"type": "text", "x": x, "y": y, "width": w, "height": h,
         "font": {"family": family, "size": size, "color": color, "bold": bold, "align": align}}
    if name:
        n["name"] = name
    if value:
        n["text"] = value
    n.update(extra)
    return n


def sprockets(x, y, w, h, pitch=18, hole=(9, 6), color=SPROCKET):
    """A row of film perforations inside the band (x, y, w, h)."""
    hw, hh = hole
    cmds = []
    count = max(1, int((w - 6) // pitch))
    start = x + (w - count * pitch) / 2 + (pitch - hw) / 2
    for i in range(count):
        cmds.append(rect(round(start + i * pitch, 1), y + (h - hh) / 2, hw, hh, color, r=1.5))
    return cmds


def film_band(x, y, w, h=16):
    return [rect(x, y, w, h, FILM)] + sprockets(x, y, w, h, hole=(8, h * 0.42))


def wood_grain(x, y, w, h, step=14):
    """Faint lacquer streaks so large surfaces do not look flat."""
    cmds = []
    i = 0
    yy = y + step / 2
    while yy < y + h - 2:
        shade = "#ffffff0a" if i % 2 else "#0000001c"
        cmds.append(rect(x, round(yy, 1), w, 2 + (i % 3), shade))
        yy += step + (i * 7) % 9
        i += 1
    return cmds


# ---------------------------------------------------------------- panels

def panel(w=760, h=480, title="labTitle", title_text="", band=True, **_):
    """A window: gold frame, lacquered wood body, red title bar with film-strip edges."""
    bar = 58
    draw = [
        rect(-6, -4, w + 12, h + 14, "#00000066", r=20),  # drop shadow
        rect(0, 0, w, h, gold(h), r=16),
        rect(4, 4, w - 8, h - 8, vgrad(4, h - 8, WOOD_LIGHT, WOOD, WOOD_DARK), r=13),
    ]
    draw += wood_grain(10, bar + 10, w - 20, h - bar - 20)
    draw += [
        rect(4, 4, w - 8, bar, vgrad(4, bar, RED_BRIGHT, RED, RED_DEEP), r=13),
        rect(4, bar - 6, w - 8, 10, RED_DEEP),
        rect(4, bar + 2, w - 8, 3, GOLD),
        rect(18, bar + 12, w - 36, h - bar - 30, "#00000038", r=8, stroke="#e0a93a55", width=1.5),
    ]
    kids = [shape(*draw)]
    if band:
        kids.append(shape(*film_band(26, 10, 120, 14), *film_band(w - 146, 10, 120, 14)))
        kids.append(shape(rect(26, bar + 6, w - 52, 2, NEON_PINK), filters=[glow(NEON_PINK, 6, 2)]))
    # corner studs
    studs = []
    for cx, cy in ((14, h - 14), (w - 14, h - 14)):
        studs.append({"circle": [cx, cy, 5], "fill": {"radial": [cx - 1, cy - 1, 5],
                                                       "stops": [[0, GOLD_LIGHT], [1, GOLD_DARK]]}})
    kids.append(shape(*studs))
    if title is not None:
        kids.append(text(title, 150, 10, w - 300, 40, size=28, color=GOLD_LIGHT, bold=True, family=SERIF,
                         value=title_text, filters=[glow("#ff9a2a", 6, 1.5, 0.7)]))
    return {"type": "sprite", "children": kids}


def inset(w=300, h=120, **_):
    """A recessed area inside a panel (for texts and lists)."""
    return shape(rect(0, 0, w, h, "#0000004d", r=8, stroke="#e0a93a66", width=1.5),
                 rect(2, 2, w - 4, 6, "#00000033", r=4), mouse=False)


def input_box(w=320, h=52, size=24, max_chars=0, restrict="", **_):
    """A typing field: a dark recessed box with a gold rim holding an input text field
    (bind it with UIText: a clip holding a field)."""
    field = text("", 12, (h - size * 1.45) / 2, w - 24, size * 1.45, size=size, align="left", input=True)
    if max_chars:
        field["maxChars"] = max_chars
    if restrict:
        field["restrict"] = restrict
    return {"type": "sprite", "children": [
        shape(rect(0, 0, w, h, gold(h), r=8), rect(2, 2, w - 4, h - 4, "#120807", r=6),
              rect(4, 4, w - 8, 6, "#00000066", r=3)),
        field]}


# ---------------------------------------------------------------- buttons

STYLES = {
    # face colours top to bottom, label colour, rim
    "red": ((RED_BRIGHT, RED, RED_DEEP), GOLD_LIGHT, gold),
    "gold": ((GOLD_LIGHT, GOLD, GOLD_DARK), INK, lambda h, y=0: vgrad(y, h, "#fff6d0", GOLD_DARK)),
    "wood": (("#6b3320", WOOD, WOOD_DARK), GOLD_LIGHT, gold),
}


def _face(w, h, colors, label_color, rim, label, size, dy=0, bright=0.0, neon=None, family=SANS):
    r = min(12, h / 2.5)
    top, mid, bottom = colors
    draw = [
        rect(0, 3 + dy, w, h, "#00000070", r=r),
        rect(0, dy, w, h, rim(h, dy), r=r),
        rect(3, 3 + dy, w - 6, h - 6, vgrad(3 + dy, h - 6, top, mid, bottom), r=r - 2),
        rect(7, 5 + dy, w - 14, (h - 10) * 0.42, "#ffffff%02x" % int(40 + bright * 60), r=r - 4),
    ]
    kids = [shape(*draw)]
    if neon:
        kids.append(shape(rect(1, 1 + dy, w - 2, h - 2, None, r=r, stroke=neon, width=2),
                          filters=[glow(neon, 10, 2.5)]))
    kids.append(text(label, 4, dy + (h - size * 1.45) / 2, w - 8, size * 1.45, size=size, color=label_color,
                     bold=True, family=family, mouse=False))
    return {"type": "sprite", "children": kids}


def button(w=170, h=56, style="red", label="", size=None, family=SANS, **_):
    """A button with up, over and down states; each state has the label field the code writes."""
    colors, label_color, rim = STYLES[style]
    size = size or max(14, min(26, int(h * 0.44)))
    lab = {"value": label} if label else {}

    def face(**kw):
        f = _face(w, h, colors, label_color, rim, "", size, family=family, **kw)
        if label:
            f["children"][-1]["text"] = label
        return f

    del lab
    return {"type": "button",
            "up": face(),
            "over": face(bright=1.0, neon=NEON_CYAN if style != "gold" else NEON_PINK),
            "down": face(dy=2, bright=-0.5)}


def close_button(label="", **_):
    """btnClose3: a compact red tag with a gold rim, labelled by the code ("关闭")."""
    return button(w=96, h=44, style="red", label=label, size=20)


def pager_button(direction="up", w=132, h=46, label="", **_):
    """btnUp / btnDown of a paged list: an arrow and the label the pager writes."""
    b = button(w=w, h=h, style="wood", size=18, label=label)
    ax = 14 if direction == "up" else w - 26
    pts = [ax, h / 2, ax + 12, h / 2 - 8, ax + 12, h / 2 + 8] if direction == "up" else \
        [ax + 12, h / 2, ax, h / 2 - 8, ax, h / 2 + 8]
    for key in ("up", "over", "down"):
        face = b[key]["children"]
        dy = 2 if key == "down" else 0
        p = [v + (dy if i % 2 else 0) for i, v in enumerate(pts)]
        face.insert(len(face) - 1, shape({"poly": p, "fill": GOLD_LIGHT if key != "over" else NEON_CYAN}))
        label = face[-1]
        label["x"], label["width"] = (30, w - 36) if direction == "up" else (6, w - 36)
    return b


def page_text(w=110, h=40, **_):
    return {"type": "sprite", "children": [
        shape(rect(0, 0, w, h, FILM, r=6, stroke=GOLD_DARK, width=1.5), *sprockets(4, 1, w - 8, 6, 12, (5, 3)),
              *sprockets(4, h - 7, w - 8, 6, 12, (5, 3))),
        text("txtPage", 0, 6, w, h - 12, size=20, color=GOLD_LIGHT, bold=True, value="1/1")]}


# ---------------------------------------------------------------- tabs, check boxes, stars

def tab(w=150, h=50, label="", **_):
    """A two-frame clip: frame 1 a tab at rest, frame 2 the chosen tab."""
    def frame(on):
        fill = vgrad(0, h, RED_BRIGHT, RED, RED_DEEP) if on else vgrad(0, h, "#5a2a1a", WOOD, WOOD_DARK)
        kids = [shape(rect(0, 0, w, h + 8, gold(h) if on else "#8a5a1288", r=12),
                      rect(3, 3, w - 6, h + 2, fill, r=10),
                      rect(0, h - 2, w, 4, GOLD if on else "#00000000"))]
        if on:
            kids.append(shape(rect(14, h - 6, w - 28, 3, NEON_PINK), filters=[glow(NEON_PINK, 8, 2)]))
        kids.append(text("", 4, (h - 32) / 2, w - 8, 32, size=22, color=GOLD_LIGHT if on else "#d9b98a",
                         bold=on, value=label))
        return {"children": kids}
    return {"type": "clip", "frames": [frame(False), frame(True)]}


def check_box(size=34, label="", label_width=0, **_):
    """A two-frame clip: an empty gold-rimmed box, then the box with a neon tick."""
    def frame(on):
        kids = [shape(rect(0, 0, size, size, gold(size), r=6),
                      rect(3, 3, size - 6, size - 6, FILM, r=4))]
        if on:
            s = size
            kids.append(shape({"poly": [s * .2, s * .52, s * .32, s * .4, s * .45, s * .56, s * .75, s * .18,
                                        s * .88, s * .3, s * .45, s * .8], "fill": NEON_CYAN},
                              filters=[glow(NEON_CYAN, 8, 2)]))
        return {"children": kids}
    clip = {"type": "clip", "frames": [frame(False), frame(True)]}
    if label_width:
        clip["children"] = [text("", size + 10, (size - 30) / 2, label_width, 30, size=20, align="left",
                                 value=label)]
    return clip


def _star(cx, cy, r, fill):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts += [round(cx + rr * math.cos(a), 2), round(cy + rr * math.sin(a), 2)]
    return {"poly": pts, "fill": fill, "stroke": {"color": GOLD_DARK, "width": 1}}


def stars(size=22, **_):
    """A ten-frame clip: frame k shows k half stars out of five."""
    frames = []
    gap = size * 1.1
    for k in range(1, 11):
        cmds = []
        for i in range(5):
            cx = size / 2 + i * gap
            full = k >= 2 * (i + 1)
            half = k == 2 * i + 1
            cmds.append(_star(cx, size / 2, size / 2, GOLD if full else "#3a2a1e"))
            if half:
                # the lit left half of a half star
                cmds.append({"poly": _half_star(cx, size / 2, size / 2), "fill": GOLD})
        frames.append({"children": [shape(*cmds)]})
    return {"type": "clip", "frames": frames}


def _half_star(cx, cy, r):
    import math
    pts = []
    # From the inner point straight below the centre, round the left side to the top point.
    for i in range(5, 11):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts += [round(cx + rr * math.cos(a), 2), round(cy + rr * math.sin(a), 2)]
    return pts


# ---------------------------------------------------------------- rows

def row(w=640, h=72, **_):
    """A list row: one film frame, dark with sprocket holes down both edges and a gold hairline."""
    side = 22
    cmds = [rect(0, 0, w, h, FILM, r=6),
            rect(side, 3, w - 2 * side, h - 6, vgrad(3, h - 6, "#4a2216", "#2e130c"), r=4,
                 stroke="#e0a93a55", width=1)]
    for x in (4, w - side + 4):
        yy = 6
        while yy + 8 < h - 2:
            cmds.append(rect(x, yy, side - 8, 8, SPROCKET, r=2))
            yy += 15
    return shape(*cmds)


def row_over(w=640, h=72, **_):
    """Highlight laid over a chosen row."""
    return shape(rect(20, 2, w - 40, h - 4, None, r=5, stroke=NEON_CYAN, width=2),
                 filters=[glow(NEON_CYAN, 10, 2)], mouse=False)


# ---------------------------------------------------------------- application art

def loading_cover(w=1024, h=768, **_):
    """UI_Load: dims the stage and turns a film reel while a call is out."""
    import math
    cx, cy, r = w / 2, h / 2 - 20, 64
    frames = []
    for k in range(12):
        a0 = k * math.pi / 18  # a sixth of a turn over the twelve frames
        cmds = []
        for i in range(6):
            a = a0 + i * math.pi / 3
            hx, hy = cx + r * 0.56 * math.cos(a), cy + r * 0.56 * math.sin(a)
            cmds.append({"circle": [round(hx, 2), round(hy, 2), r * 0.2], "fill": "#1a1412"})
        # the strip runs off the reel; its perforations move with the turn
        off = (k % 4) * 4.5
        sx, sy = cx + r - 6, cy + r - 26
        for j in range(9):
            cmds.append(rect(round(sx + 14 + off + j * 18, 1), sy + 4, 8, 5, SPROCKET, r=1.5))
            cmds.append(rect(round(sx + 14 + off + j * 18, 1), sy + 31, 8, 5, SPROCKET, r=1.5))
        frames.append({"children": [shape(*cmds)]})
    reel = [{"circle": [cx, cy, r + 8], "fill": "#00000099"},
            {"circle": [cx, cy, r], "fill": {"radial": [cx - 18, cy - 18, r + 12],
                                             "stops": [[0, "#fbfbfb"], [0.55, "#b4b4bc"], [1, "#5a5a62"]]},
             "stroke": {"color": GOLD, "width": 4}},
            {"circle": [cx, cy, r * 0.86], "stroke": {"color": "#7a7a82", "width": 1.5}},
            {"circle": [cx, cy, r * 0.16], "fill": gold(r * 0.32, cy - r * 0.16)}]
    strip_x, strip_y = cx + r - 6, cy + r - 26
    strip = [rect(strip_x, strip_y, 180, 40, FILM), rect(strip_x + 18, strip_y + 11, 160, 18, "#3a1a10")]
    return {"type": "clip", "playing": True, "children": [
        shape(rect(0, 0, w, h, "#0a0504c8")),
        shape(*strip, filters=[glow(NEON_CYAN, 10, 1.5, 0.5)]),
        shape(*reel, filters=[glow(NEON_PINK, 18, 1.6, 0.7)]),
    ], "frames": frames}


ART = {
    "panel": panel,
    "inset": inset,
    "input_box": input_box,
    "button": button,
    "close_button": close_button,
    "pager_button": pager_button,
    "page_text": page_text,
    "tab": tab,
    "check_box": check_box,
    "stars": stars,
    "row": row,
    "row_over": row_over,
    "loading_cover": loading_cover,
}


# ---------------------------------------------------------------- office: the top bar
# The company's figure plates, the ten function icons of the icon bar, the countdown rows with
# their diamond speed-up, the actor heads, the drag marks, the layer arrows and the results badge.

import math  # noqa: E402

def _o_circle(cx, cy, r, fill=None, stroke=None, width=1):
    c = {"circle": [cx, cy, r]}
    if fill:
        c["fill"] = fill
    if stroke:
        c["stroke"] = {"color": stroke, "width": width}
    return c


def _o_poly(*pts, fill=None, stroke=None, width=1):
    c = {"poly": list(pts)}
    if fill:
        c["fill"] = fill
    if stroke:
        c["stroke"] = {"color": stroke, "width": width}
    return c


def _o_line(*pts, color, width=2):
    return {"line": list(pts), "stroke": {"color": color, "width": width}}


def _o_ellipse(x, y, w, h, fill=None, stroke=None, width=1):
    c = {"ellipse": [x, y, w, h]}
    if fill:
        c["fill"] = fill
    if stroke:
        c["stroke"] = {"color": stroke, "width": width}
    return c


def _o_radial(cx, cy, r, *stops):
    return {"radial": [cx, cy, r], "stops": [list(s) for s in stops]}


def _o_coin(cx, cy, r=15):
    return [_o_circle(cx, cy + 1.5, r, "#00000066"), _o_circle(cx, cy, r, _o_radial(cx - 4, cy - 5, r * 1.4,
                                                                            (0, "#fff6c8"), (0.5, GOLD),
                                                                            (1, GOLD_DARK))),
            _o_circle(cx, cy, r - 4, None, stroke="#8a5a12", width=1.5),
            rect(cx - 2, cy - 7, 4, 14, "#8a5a12", r=1), rect(cx - 6, cy - 4, 12, 2.5, "#8a5a12"),
            rect(cx - 6, cy + 1.5, 12, 2.5, "#8a5a12")]


def _o_diamond(cx, cy, r=15):
    return [_o_poly(cx, cy - r, cx + r, cy - r * 0.25, cx, cy + r, cx - r, cy - r * 0.25, fill="#00000055"),
            _o_poly(cx - r, cy - r * 0.3, cx - r * 0.5, cy - r, cx + r * 0.5, cy - r, cx + r, cy - r * 0.3,
                 cx, cy + r, fill={"linear": [cx - r, cy - r, cx + r, cy + r],
                                   "stops": [[0, "#d6fbff"], [0.5, NEON_CYAN], [1, "#1a7fa8"]]}),
            _o_poly(cx - r, cy - r * 0.3, cx + r, cy - r * 0.3, cx, cy + r, fill="#1a9fcf88"),
            _o_line(cx - r * 0.5, cy - r, cx - r * 0.2, cy - r * 0.3, cx, cy + r, color="#ffffffaa", width=1)]


def _o_star(cx, cy, r, fill):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts += [cx + rr * math.cos(a), cy + rr * math.sin(a)]
    return _o_poly(*pts, fill=fill)


def _o_trophy(cx, cy, r=15):
    return [_o_circle(cx, cy, r, _o_radial(cx - 3, cy - 4, r * 1.4, (0, "#ffb0d8"), (0.6, NEON_PINK), (1, "#7a1550"))),
            _o_star(cx, cy, r * 0.72, GOLD_LIGHT)]


def _o_icon_art(n, s=64):
    """The picture of function n (1 talent market ... 10 quests) in an s x s box."""
    c = s / 2
    skin, suit = "#f2c9a0", "#2a2f4a"
    if n == 1:  # talent market: two people and a badge
        return [_o_circle(c - 10, 22, 9, skin), rect(c - 22, 32, 24, 24, "#3d5a8a", r=8),
                _o_circle(c + 10, 20, 10, skin), rect(c - 3, 31, 26, 26, RED, r=8),
                _o_star(c + 10, 43, 6, GOLD_LIGHT)]
    if n == 2:  # talent search: a magnifier over a face
        return [_o_circle(c - 4, 26, 16, "#d6fbff55", stroke=GOLD_LIGHT, width=4),
                _o_circle(c - 4, 24, 6, skin), rect(c - 11, 31, 14, 8, suit, r=4),
                _o_line(c + 8, 38, c + 22, 54, color=GOLD, width=7), _o_line(c + 8, 38, c + 22, 54, color=WOOD, width=3)]
    if n == 3:  # script writing: paper and a pen
        return [rect(12, 8, 32, 44, CREAM, r=3), *[rect(17, 16 + 7 * i, 22, 2.5, "#9a8a70") for i in range(5)],
                rect(12, 8, 32, 7, RED, r=3),
                _o_poly(48, 14, 54, 20, 34, 46, 27, 49, 29, 40, fill=GOLD), _o_poly(27, 49, 29, 40, 34, 46, fill=INK)]
    if n == 4:  # shooting: a film camera
        return [_o_circle(20, 16, 10, FILM, stroke=GOLD, width=2.5), _o_circle(38, 16, 10, FILM, stroke=GOLD, width=2.5),
                _o_circle(20, 16, 3, GOLD), _o_circle(38, 16, 3, GOLD),
                rect(10, 26, 36, 22, "#3a3a44", r=4, stroke=GOLD_DARK, width=1.5),
                _o_poly(46, 31, 58, 25, 58, 49, 46, 43, fill="#55555f"), _o_circle(20, 37, 5, NEON_CYAN),
                rect(24, 48, 6, 10, "#3a3a44")]
    if n == 5:  # goods: a CD
        return [_o_circle(c, c, 24, _o_radial(c - 8, c - 8, 34, (0, "#ffffff"), (0.35, "#c7d8ff"), (0.6, "#ffc7f0"),
                                        (1, "#8aa0c8"))),
                _o_circle(c, c, 24, None, stroke="#ffffff99", width=1.5), _o_circle(c, c, 8, "#dfe6f0"),
                _o_circle(c, c, 4, WOOD_DARK)]
    if n == 6:  # city: skyline by the harbour
        return [rect(6, 18, 12, 34, "#4a5a7a"), rect(19, 8, 12, 44, "#5d6f94"), rect(32, 22, 10, 30, "#4a5a7a"),
                rect(43, 14, 14, 38, "#6a7ca0"),
                *[rect(21 + 5 * (i % 2), 12 + 8 * (i // 2), 3, 4, GOLD_LIGHT) for i in range(8)],
                rect(2, 50, 60, 8, "#2a7fa8", r=2), _o_poly(22, 4, 25, 0, 28, 4, fill=NEON_PINK)]
    if n == 7:  # part-time work: a clapperboard
        return [rect(10, 24, 44, 30, FILM, r=3), rect(10, 24, 44, 8, CREAM),
                *[_o_poly(14 + 10 * i, 24, 20 + 10 * i, 24, 16 + 10 * i, 32, 10 + 10 * i, 32, fill=FILM)
                  for i in range(4)],
                _o_poly(10, 20, 52, 8, 54, 15, 12, 27, fill=CREAM),
                *[_o_poly(16 + 10 * i, 18.5 - 2.8 * i, 22 + 10 * i, 17 - 2.8 * i, 20 + 10 * i, 24 - 2.8 * i,
                       14 + 10 * i, 25.5 - 2.8 * i, fill=FILM) for i in range(4)],
                rect(16, 38, 30, 3, GOLD), rect(16, 45, 20, 3, GOLD)]
    if n == 8:  # bag: a leather bag
        return [rect(18, 8, 28, 14, None, r=7, stroke="#6b3320", width=5),
                rect(8, 18, 48, 38, vgrad(18, 38, "#b5652e", "#7a3a18"), r=8),
                rect(8, 28, 48, 4, "#5a2a10"), rect(27, 25, 10, 10, GOLD, r=2)]
    if n == 9:  # news: a folded newspaper
        return [_o_poly(8, 12, 50, 8, 56, 50, 14, 56, fill="#f4ecd8"), rect(15, 15, 30, 7, INK),
                *[_o_line(16, 28 + 6 * i, 48 + i, 26 + 6 * i, color="#8a8070", width=2) for i in range(4)],
                rect(16, 26, 12, 12, "#b0a890")]
    # 10 quests: a scroll with a seal
    return [rect(14, 10, 36, 44, "#f4e2b8"), rect(10, 6, 44, 8, "#c9a56a", r=4), rect(10, 50, 44, 8, "#c9a56a", r=4),
            *[rect(19, 20 + 6 * i, 26, 2.5, "#8a6a3a") for i in range(4)], _o_circle(42, 46, 8, RED),
            _o_star(42, 46, 4.5, GOLD_LIGHT)]


def _o_speed_arrows(x, cy):
    return [_o_poly(x, cy - 8, x + 9, cy, x, cy + 8, fill=RED_DEEP), _o_poly(x + 9, cy - 8, x + 18, cy, x + 9, cy + 8,
                                                                       fill=RED)]


def figure_plate(w=196, icon="coin", **_):
    """A figure plate: a dark lozenge with a gold rim, a coin, diamond or trophy at its left end
    and the figure's text field (bind it with UIText)."""
    h = 40
    sym = {"coin": _o_coin, "diamond": _o_diamond, "trophy": _o_trophy}[icon]
    return {"type": "sprite", "children": [
        shape(rect(0, 2, w, h, "#00000066", r=h / 2), rect(0, 0, w, h, gold(h), r=h / 2),
              rect(2, 2, w - 4, h - 4, vgrad(2, h - 4, "#2a1410", FILM), r=h / 2 - 2),
              rect(24, 5, w - 48, 6, "#ffffff14", r=3), *sym(20, h / 2), mouse=False),
        text("", 40, 7, w - 54, 28, size=21, color=GOLD_LIGHT, bold=True, align="right")]}


def function_icons(w=96, h=92, **_):
    """An icon button of the icon bar: a clip of ten frames, frame n the icon of function n
    (1 talent market, 2 search, 3 script, 4 shooting, 5 goods, 6 city, 7 part-time work, 8 bag,
    9 news, 10 quests) on a lacquered tile."""
    def frame(n):
        tile = shape(rect(4, 6, w - 8, h - 8, "#00000066", r=16), rect(4, 2, w - 8, h - 8, gold(h - 8, 2), r=16),
                     rect(7, 5, w - 14, h - 14, vgrad(5, h - 14, WOOD_LIGHT, WOOD, WOOD_DARK), r=14),
                     rect(11, 8, w - 22, 18, "#ffffff18", r=9))
        return {"children": [tile, shape(*_o_icon_art(n), x=(w - 64) / 2, y=(h - 70) / 2)]}
    return {"type": "clip", "frames": [frame(n) for n in range(1, 11)]}


def speed_button(w=78, h=40, **_):
    """btnOK of a countdown row: a gold button with a diamond and fast-forward arrows."""
    b = button(w=w, h=h, style="gold", size=16)
    for key in ("up", "over", "down"):
        dy = 2 if key == "down" else 0
        face = b[key]["children"]
        face.insert(len(face) - 1, shape(*_o_diamond(22, h / 2 + dy - 1, 11), *_o_speed_arrows(36, h / 2 + dy - 1)))
    return b


def timer_row(w=296, h=58, **_):
    """A countdown row: a plate with the process's texts and its speed-up button."""
    return {"type": "sprite", "children": [
        shape(rect(0, 2, w, h - 4, "#00000066", r=10),
              rect(0, 0, w, h - 4, vgrad(0, h - 4, "#4a1d12ee", "#1c0b07ee"), r=10, stroke=GOLD_DARK, width=1.5),
              rect(4, 3, w - 8, 3, "#ffffff18", r=2), rect(8, 27, w - 100, 1, "#e0a93a55"), mouse=False),
        text("txtName", 10, 4, w - 150, 22, size=15, color=GOLD_LIGHT, bold=True, align="left"),
        text("txtContent1", w - 150, 5, 60, 22, size=13, color="#d9b98a", align="right"),
        text("txtContent2", 10, 30, 4, 20, size=13),
        text("txtContent3", 10, 30, 70, 20, size=13, color="#d9b98a", align="left"),
        text("txtContent4", 80, 30, w - 166, 20, size=13, color=CREAM, align="left"),
        dict(speed_button(), name="btnOK", x=w - 84, y=7)]}


def head_slot(size=64, **_):
    """An actor head of the strip: a gold frame with a silhouette under the picture slot "image"."""
    s = size
    face = [rect(0, 2, s, s, "#00000066", r=12), rect(0, 0, s, s, gold(s), r=12),
            rect(3, 3, s - 6, s - 6, vgrad(3, s - 6, "#5a6f94", "#1e2438"), r=10),
            _o_circle(s / 2, s * 0.4, s * 0.17, "#c9d2e4aa"), rect(s / 2 - s * 0.28, s * 0.62, s * 0.56, s * 0.32,
                                                                 "#c9d2e4aa", r=s * 0.15)]
    return {"type": "sprite", "children": [
        shape(*face, mouse=False),
        {"type": "sprite", "name": "image", "x": 4, "y": 4, "children": [shape(rect(0, 0, s - 8, s - 8, "#00000000"))]}]}


def drag_mark(w=64, direction="up", **_):
    """btnUp / btnDown of a strip that pages by dragging: a plain glowing arrow, no label."""
    h = 18
    pts = [w / 2, 2, w / 2 + 14, h - 2, w / 2 - 14, h - 2] if direction == "up" else \
        [w / 2, h - 2, w / 2 + 14, 2, w / 2 - 14, 2]
    return {"type": "sprite", "mouse": False, "children": [
        shape(rect(0, 0, w, h, "#00000000"), _o_poly(*pts, fill=GOLD_LIGHT), filters=[glow(NEON_CYAN, 6, 1.5)])]}


def layer_arrow(direction="left", w=52, h=96, **_):
    """btnLeft / btnRight: a tall wooden tab with a gold arrow."""
    b = button(w=w, h=h, style="wood", size=14)
    for key in ("up", "over", "down"):
        dy = 2 if key == "down" else 0
        pts = [34, 26 + dy, 16, 48 + dy, 34, 70 + dy] if direction == "left" else [18, 26 + dy, 36, 48 + dy, 18, 70 + dy]
        face = b[key]["children"]
        face.insert(len(face) - 1, shape(_o_poly(*pts, fill=GOLD_LIGHT if key != "over" else NEON_CYAN)))
    return b


def result_badge(**_):
    """mcResult: the inbox button with a red count bubble (txtResult)."""
    return {"type": "sprite", "children": [
        dict(button(w=96, h=34, style="red", label="战报", size=16), name="btnResult"),
        shape(_o_circle(90, 4, 13, RED_BRIGHT, stroke=GOLD_LIGHT, width=2), filters=[glow(NEON_PINK, 6, 1.5)],
              mouse=False),
        text("txtResult", 74, -7, 32, 22, size=14, color=CREAM, bold=True, mouse=False)]}


def tip_box(w=410, h=34, **_):
    """A figure's explanation: a dark box with a gold rim and a pointer, holding its text field."""
    return {"type": "sprite", "mouse": False, "children": [
        shape(rect(0, 0, w, h, "#120807e6", r=10, stroke=GOLD, width=1.5), _o_poly(40, 0, 50, -8, 60, 0, fill=GOLD)),
        text("", 8, (h - 24) / 2, w - 16, 24, size=16, color=GOLD_LIGHT)]}


def top_band(w=1024, h=92, **_):
    """The top bar's band: dark red lacquer under a film strip, a gold and neon edge."""
    return shape(rect(0, 0, w, h, vgrad(0, h, "#5a2615f2", "#2a0f08f2")), rect(0, h - 4, w, 4, GOLD),
                 rect(0, h, w, 2, NEON_PINK + "99"), *film_band(0, 0, w, 8), mouse=False)


def head_frame(size=92, **_):
    """The company head picture's frame, with the level seal at its lower right."""
    s = size
    return shape(rect(2, 2, s, s, "#00000066", r=14), rect(0, 0, s, s, gold(s), r=14),
                 rect(5, 5, s - 10, s - 10, vgrad(5, s - 10, "#3d2a5a", "#120807"), r=10),
                 _o_circle(s - 4, s - 6, 16, _o_radial(s - 8, s - 10, 20, (0, RED_BRIGHT), (1, RED_DEEP)),
                           stroke=GOLD_LIGHT, width=2), mouse=False)


def quota_board(w=196, h=176, **_):
    """The left panel's board: a film-edged plate for the quota lines."""
    return shape(rect(2, 2, w, h, "#00000066", r=12), rect(0, 0, w, h, gold(h), r=12),
                 rect(3, 3, w - 6, h - 6, vgrad(3, h - 6, "#2a1410f0", "#120807f0"), r=10),
                 *sprockets(6, 4, w - 12, 8, 14, (7, 4)), mouse=False)


def icon_bar_band(w=1024, h=104, **_):
    """The icon bar's band along the bottom of the stage."""
    return shape(rect(0, 0, w, h, vgrad(0, h, "#3a170ecc", "#1c0b07f0")), rect(0, 0, w, 3, GOLD),
                 rect(0, 3, w, 2, NEON_PINK + "aa"), mouse=False)


def strip_back(w=76, h=400, title="", **_):
    """The backing of a list panel of the top bar (the countdown rows, the actor heads)."""
    kids = [shape(rect(0, 0, w, h, "#1c0b07aa", r=14, stroke=GOLD_DARK, width=1.5), mouse=False)]
    if title:
        kids[0]["draw"].append(rect(0, 0, w, 26, vgrad(0, 26, RED_BRIGHT, RED_DEEP), r=12))
        kids.append(text("", 0, 2, w, 22, size=15, color=GOLD_LIGHT, bold=True, value=title, mouse=False))
    return {"type": "sprite", "children": kids}


ART.update({
    "figure_plate": figure_plate,
    "function_icons": function_icons,
    "speed_button": speed_button,
    "timer_row": timer_row,
    "head_slot": head_slot,
    "drag_mark": drag_mark,
    "layer_arrow": layer_arrow,
    "result_badge": result_badge,
    "tip_box": tip_box,
    "top_band": top_band,
    "head_frame": head_frame,
    "quota_board": quota_board,
    "icon_bar_band": icon_bar_band,
    "strip_back": strip_back,
})


# The countdown panel (timer): a row wide enough for the longest process name beside its
# position, and for the remaining time with its hint, beside a narrower speed-up button.
def timer_line(w=304, h=58, **_):
    """A countdown row: the process's name and position, its remaining time, and btnOK."""
    b = 64
    return {"type": "sprite", "children": [
        shape(rect(0, 2, w, h - 4, "#00000066", r=10),
              rect(0, 0, w, h - 4, vgrad(0, h - 4, "#4a1d12ee", "#1c0b07ee"), r=10, stroke=GOLD_DARK, width=1.5),
              rect(4, 3, w - 8, 3, "#ffffff18", r=2), rect(8, 27, w - b - 18, 1, "#e0a93a55"), mouse=False),
        text("txtName", 10, 5, w - b - 60, 20, size=12, color=GOLD_LIGHT, bold=True, align="left"),
        text("txtContent1", w - b - 56, 6, 48, 20, size=12, color="#d9b98a", align="right"),
        text("txtContent2", 10, 31, 4, 20, size=12),
        text("txtContent3", 10, 31, 62, 20, size=12, color="#d9b98a", align="left"),
        text("txtContent4", 70, 31, w - b - 78, 20, size=12, color=CREAM, align="left"),
        dict(speed_button(w=b), name="btnOK", x=w - b - 6, y=7)]}


ART.update({"timer_line": timer_line})


# ---------------------------------------------------------------- lucky draw: the wheel
# A prize cell's frame under its picture slot, and the neon marker that runs over the cells.
def prize_cell(size=96, **_):
    """A lit box on the wheel: gold rim, dark stage behind the prize's picture."""
    return shape(rect(-5, -5, size + 10, size + 10, gold(size + 10, -5), r=10),
                 rect(-2, -2, size + 4, size + 4, vgrad(-2, size + 4, "#2a140c", INK), r=8),
                 rect(-2, size - 26, size + 4, 28, "#00000088", r=6), mouse=False)


def wheel_marker(size=96, **_):
    """The marker: a glowing frame laid over the cell it stands on; it takes no pointer input."""
    return {"type": "sprite", "mouse": False, "children": [
        shape(rect(-9, -9, size + 18, size + 18, None, r=12, stroke=NEON_CYAN, width=5),
              rect(-4, -4, size + 8, size + 8, None, r=10, stroke="#ffffff", width=2),
              filters=[glow(NEON_CYAN, 14, 3)])]}


ART.update({"prize_cell": prize_cell, "wheel_marker": wheel_marker})


# Helpers the picture generators share.
def star_points(cx, cy, r, inner=0.45):
    """The ten corners of a five-pointed star with its first point up, inner corners at `inner` r."""
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * inner
        pts += [cx + rr * math.cos(a), cy + rr * math.sin(a)]
    return pts


def use_node(art, name=None, **kw):
    """A placed use of a library symbol, named when `name` is given."""
    n = {"type": "use", "art": art}
    if name:
        n["name"] = name
    n.update(kw)
    return n


def sprite_node(name, x, y, children, **kw):
    """A sprite at (x, y) holding `children`, named when `name` is given."""
    n = {"type": "sprite", "x": x, "y": y, "children": children}
    if name:
        n["name"] = name
    n.update(kw)
    return n


def picture_slot(name, x, y, size):
    """A head picture's place: a gold-rimmed dark square under the picture."""
    return sprite_node(name, x, y, [shape(rect(0, 0, size, size, "#1a0d08", r=6, stroke=GOLD, width=2))])


def write_package(path, package):
    """Writes a generated package whole or not at all, so an interrupted build never leaves half
    of one."""
    import json
    import os

    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        json.dump(package, f, ensure_ascii=False, separators=(",", ":"))
        f.write("\n")
    os.replace(tmp, path)
