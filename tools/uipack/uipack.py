#!/usr/bin/env python3
"""Composes UI packages from their sources.

A source is a package document whose nodes may also be {"type": "use", "art": ART,
...parameters}: the shared symbol ART of art.py, drawn for those parameters. A package has
exactly one source: a file data-src/ui/NAME.json, or a function of a generator module listed in
GENERATORS (art drawn by code, such as the opening story's scenes). The package written
(data/res/lang/cn/NAME.ui) holds plain nodes only, so the client needs nothing but the file.

usage: uipack.py [--check] [SOURCE...]   (default: every source in data-src/ui and every
generated package)
--check writes nothing and fails when a written package differs from its source.
"""
import importlib.util
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import art  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SRC = os.path.join(ROOT, "data-src", "ui")
OUT = os.path.join(ROOT, "data", "res", "lang", "cn")
SHEET = os.path.join(ROOT, "tests", "unit", "runtime", "uipkg", "art_sheet.json")  # every shared symbol, for review
# Modules whose PACKAGES maps a package name to a function returning its source document.
GENERATORS = [os.path.join(ROOT, "tools", "storyart", "sources.py"),
              os.path.join(ROOT, "tools", "officeart", "sources.py"),
              os.path.join(ROOT, "tools", "starart", "sources.py"),
              os.path.join(ROOT, "tools", "searchart", "sources.py"),
              os.path.join(ROOT, "tools", "presidentart", "sources.py")]
PLACEMENT = ("name", "x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "visible", "mouse", "filters")


# Placement keys besides x and y: a use node with any of these keeps its own sprite.
KEEPS_SPRITE = ("name", "scale", "scaleX", "scaleY", "rotation", "alpha", "visible", "mouse", "filters")


def splice(drawn):
    """The children of an unnamed plain sprite, moved to its place, or None when it is not one."""
    if drawn.get("type", "sprite") != "sprite" or any(k in drawn for k in KEEPS_SPRITE):
        return None
    dx = drawn.get("x", 0)
    dy = drawn.get("y", 0)
    out = []
    for c in drawn.get("children", []):
        c = dict(c)
        c["x"] = c.get("x", 0) + dx
        c["y"] = c.get("y", 0) + dy
        out.append(c)
    return out


def expand(node, where):
    if isinstance(node, list):
        # An unnamed use of a plain sprite (a panel, a page box) is laid into its parent, so the
        # named parts it draws (labTitle, txtPage) are the parent's own children, as binding
        # walks only those.
        out = []
        for i, n in enumerate(node):
            at = "%s[%d]" % (where, i)
            if isinstance(n, dict) and n.get("type") == "use" and not any(k in n for k in KEEPS_SPRITE):
                drawn = expand(n, at)
                parts = splice(drawn)
                out.extend(parts if parts is not None else [drawn])
            else:
                out.append(expand(n, at))
        return out
    if not isinstance(node, dict):
        return node
    if node.get("type") == "use":
        name = node.get("art")
        if name not in art.ART:
            raise SystemExit("%s: unknown art %r (known: %s)" % (where, name, ", ".join(sorted(art.ART))))
        params = {k: v for k, v in node.items() if k not in PLACEMENT and k not in ("type", "art")}
        drawn = art.ART[name](**params)
        for k in PLACEMENT:
            if k in node:
                if k == "filters":
                    drawn["filters"] = drawn.get("filters", []) + node[k]
                else:
                    drawn[k] = node[k]
        return expand(drawn, where + "<" + name + ">")
    out = {}
    for k, v in node.items():
        out[k] = expand(v, where + "." + k) if isinstance(v, (dict, list)) else v
    return out


def tidy(v):
    if isinstance(v, float):
        r = round(v, 2)
        return int(r) if r == int(r) else r
    if isinstance(v, list):
        return [tidy(x) for x in v]
    if isinstance(v, dict):
        return {k: tidy(x) for k, x in v.items()}
    return v


def compose_doc(name, src):
    """The package text of a source document."""
    return json.dumps(tidy(expand(src, name)), ensure_ascii=False, separators=(",", ":")) + "\n"


def compose(path):
    with open(path, encoding="utf-8") as f:
        src = json.load(f)
    name = os.path.splitext(os.path.basename(path))[0]
    # Sources elsewhere (test fixtures) are written beside themselves.
    out_dir = OUT if os.path.abspath(os.path.dirname(path)) == SRC else os.path.dirname(path)
    return os.path.join(out_dir, name + ".ui"), compose_doc(name, src)


def generated():
    """(package path, text) of every package drawn by a generator module."""
    out = []
    for path in GENERATORS:
        spec = importlib.util.spec_from_file_location(os.path.splitext(os.path.basename(path))[0], path)
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        for name, make in sorted(module.PACKAGES.items()):
            if os.path.exists(os.path.join(SRC, name + ".json")):
                raise SystemExit("uipack: %s has two sources: data-src/ui/%s.json and %s" % (name, name, path))
            out.append((os.path.join(OUT, name + ".ui"), compose_doc(name, make())))
    return out


def main(argv):
    check = "--check" in argv
    named = [a for a in argv if not a.startswith("--")]
    sources = named or sorted(os.path.join(SRC, f) for f in os.listdir(SRC) if f.endswith(".json")) + [SHEET]
    packages = [compose(s) for s in sources] + ([] if named else generated())
    stale = []
    for out, text in packages:
        old = open(out, encoding="utf-8").read() if os.path.exists(out) else None
        if old == text:
            continue
        if check:
            stale.append(out)
        else:
            os.makedirs(os.path.dirname(out), exist_ok=True)
            with open(out, "w", encoding="utf-8") as f:
                f.write(text)
            print("uipack: wrote", os.path.relpath(out, ROOT))
    if stale:
        print("uipack: out of date (run tools/uipack/uipack.py):", *stale, sep="\n  ")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
