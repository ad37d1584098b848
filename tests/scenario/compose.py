#!/usr/bin/env python3
"""Writes the scenario runner's own test screens (res/lang/cn/NAME.ui) from res-src/NAME.json
with the shared art of tools/uipack. --check fails when a written package is out of date."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "uipack"))
import uipack  # noqa: E402

OUT = os.path.join(HERE, "res", "lang", "cn")


def main(argv):
    check = "--check" in argv
    stale = []
    src = os.path.join(HERE, "res-src")
    for f in sorted(os.listdir(src)):
        if not f.endswith(".json"):
            continue
        _, text = uipack.compose(os.path.join(src, f))
        out = os.path.join(OUT, f[:-5] + ".ui")
        old = open(out, encoding="utf-8").read() if os.path.exists(out) else None
        if old == text:
            continue
        if check:
            stale.append(out)
        else:
            with open(out, "w", encoding="utf-8") as fh:
                fh.write(text)
            print("compose: wrote", os.path.relpath(out, HERE))
    if stale:
        print("compose: out of date:", *stale, sep="\n  ")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
