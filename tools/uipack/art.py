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
