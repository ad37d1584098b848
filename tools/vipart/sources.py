#!/usr/bin/env python3
"""The VIP benefit pictures the client loads from res/img/vip/{n}.png: 1 and 2 the level awards
(a gift box by the levels, the diamonds it holds), 3 to 5 the VIP welfare (the daily award, the
extra monthly quotas, the recharge bonus). Each is a wide banner of the VIP screen's rows.

The build runs `sources.py VIP_UI` and draws each symbol of the package, named by its number,
with uipreview."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "uipack"))
from art import write_package, star_points, circle as art_circle, poly as art_poly, radial  # noqa: E402
from art import GOLD, GOLD_DARK, GOLD_LIGHT, NEON_CYAN, NEON_PINK, RED, RED_DEEP, glow, rect, shape, text, vgrad  # noqa: E402

W, H = 800, 200


def poly(*pts, **kw):
    return art_poly(*pts, places=2, **kw)


def circle(*c, **kw):
    return art_circle(*c, places=2, **kw)


def star(cx, cy, r, fill, inner=0.45):
    return poly(*star_points(cx, cy, r, inner), fill=fill, stroke=GOLD_DARK, width=1)


def ground(top, bottom):
    rays = []
    for i in range(12):
        a0 = math.radians(-90 + i * 30)
        a1 = math.radians(-90 + i * 30 + 12)
        rays.append(poly(140, 100, 140 + 420 * math.cos(a0), 100 + 420 * math.sin(a0),
                         140 + 420 * math.cos(a1), 100 + 420 * math.sin(a1), fill="#ffffff0c"))
    return shape(rect(0, 0, W, H, vgrad(0, H, top, bottom), r=10), *rays,
                 rect(2, 2, W - 4, H - 4, None, r=9, stroke=GOLD, width=3),
                 rect(8, 8, W - 16, H - 16, None, r=6, stroke="#00000060", width=1.5))


def vip_badge(x, y, level=""):
    return [shape(rect(x, y, 96, 40, vgrad(y, 40, GOLD_LIGHT, GOLD_DARK), r=8, stroke="#5a2a10", width=2),
                  filters=[glow("#ffb040", 8, 1.5, 0.8)]),
            text(None, x, y + 4, 96, 32, size=24, color="#3a1206", bold=True, value="VIP" + level)]


def gift(cx, cy, s=1.0):
    w, h = 120 * s, 90 * s
    x, y = cx - w / 2, cy - h / 2
    return shape(rect(x, y, w, h, vgrad(y, h, RED, RED_DEEP), r=6, stroke=GOLD, width=2),
                 rect(x - 8 * s, y - 22 * s, w + 16 * s, 26 * s, vgrad(y - 22 * s, 26 * s, "#e0323a", RED_DEEP), r=5,
                      stroke=GOLD, width=2),
                 rect(cx - 9 * s, y - 22 * s, 18 * s, h + 22 * s, vgrad(y, h, GOLD_LIGHT, GOLD_DARK)),
                 poly(cx, y - 22 * s, cx - 40 * s, y - 56 * s, cx - 46 * s, y - 30 * s, fill=GOLD),
                 poly(cx, y - 22 * s, cx + 40 * s, y - 56 * s, cx + 46 * s, y - 30 * s, fill=GOLD),
                 filters=[glow("#ffd98a", 10, 1.5, 0.6)])


def diamond(cx, cy, r, color=NEON_CYAN):
    return shape(poly(cx - r, cy - r * 0.3, cx - r * 0.5, cy - r, cx + r * 0.5, cy - r, cx + r, cy - r * 0.3, cx, cy + r,
                      fill={"linear": [0, cy - r, 0, cy + r], "stops": [[0, "#e8fbff"], [1, color]]},
                      stroke="#ffffff", width=1.5),
                 poly(cx - r, cy - r * 0.3, cx + r, cy - r * 0.3, cx, cy + r, fill="#ffffff22"),
                 filters=[glow(color, 8, 1.5, 0.8)])


def coin(cx, cy, r):
    return [shape(circle(cx, cy, r, fill=radial(cx - r / 3, cy - r / 3, r * 1.4, (0, GOLD_LIGHT), (1, GOLD_DARK)),
                         stroke="#5a2a10", width=2)),
            text(None, cx - r, cy - r * 0.6, 2 * r, r * 1.2, size=int(r), color="#5a2a10", bold=True, value="$")]


def caption(title, line):
    return [text(None, 300, 40, 470, 50, size=38, color="#ffd98a", bold=True, align="left", value=title),
            text(None, 300, 104, 470, 64, size=22, color="#fff3d6", align="left", value=line,
                 wrap=True, multiline=True)]


def banner(n):
    if n == 1:
        kids = [ground("#7a1a2a", "#2a0610"), gift(140, 118)] + vip_badge(30, 20) + caption(
            "VIP等级礼包", "每升一级VIP，即可领取该等级的专属礼包一次，等级越高礼包越丰厚。")
    elif n == 2:
        kids = [ground("#1a3a6a", "#081428"), diamond(100, 100, 44), diamond(170, 70, 28, NEON_PINK),
                diamond(186, 140, 22)] + vip_badge(30, 20, "1-8") + caption(
            "钻石大礼", "礼包内含大量钻石，可在商城购买道具、加速进程和抽奖。")
    elif n == 3:
        kids = [ground("#6a4a1a", "#241406"), *coin(110, 110, 44), *coin(170, 80, 30), *coin(190, 140, 24)
                ] + vip_badge(30, 20) + caption("每日福利", "VIP玩家每天都可以领取一次福利，领取金钱，天天不落。")
    elif n == 4:
        film = [rect(60 + i * 48, 80, 40, 56, "#141414", r=3, stroke="#f0f0f0", width=2) for i in range(4)]
        kids = [ground("#3a1a5a", "#120620"), shape(*film), shape(star(140, 60, 20, GOLD_LIGHT),
                                                                  filters=[glow("#ffb040", 8, 1.5)])] + vip_badge(
            30, 20) + caption("额外次数", "VIP玩家每月可用钻石购买额外的拍片、打工和投放高清CD次数。")
    else:
        kids = [ground("#1a5a3a", "#062014"), diamond(120, 100, 50, NEON_PINK),
                shape(*[star(60 + i * 40, 170 - (i % 2) * 12, 8, GOLD_LIGHT) for i in range(5)])] + vip_badge(
            30, 20) + caption("充值返利", "充值即可提升VIP等级，享受更多特权。")
    return {"type": "sprite", "children": kids}


def package():
    lib = {str(n): banner(n) for n in range(1, 6)}
    return {"kxui": 1, "stage": {"width": W, "height": H}, "library": lib, "root": {"children": []}}


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: sources.py VIP_UI")
    write_package(sys.argv[1], package())
