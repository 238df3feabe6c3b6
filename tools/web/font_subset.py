#!/usr/bin/python3
"""The page's fonts: a subset of each face holding every character the game can show, read
from its tables (file/, config/) and the texts in its code.

    font_subset.py make --root REPO --out DIR FONT[:INDEX]=NAME ...
    font_subset.py check --root REPO FONT ...     (exit 1 naming what a font lacks)
"""
import argparse
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

TABLE_DIRS = ("file", "config")
CODE_DIRS = ("engine", "art", "core", "mining", "explore", "growth", "battle", "shop", "game", "app")
CODE_ENDINGS = (".cpp", ".h")
# Typed and shown by the game whatever its tables hold: every printable ASCII character.
ALWAYS = {chr(c) for c in range(0x20, 0x7F)}


def files_under(root, dirs, endings=None):
    for d in dirs:
        for base, _, names in os.walk(os.path.join(root, d)):
            for n in sorted(names):
                if endings is None or n.endswith(endings):
                    yield os.path.join(base, n)


def shown_characters(root):
    """Every character past ASCII in the game's tables and code, plus printable ASCII."""
    chars = set(ALWAYS)
    for path in list(files_under(root, TABLE_DIRS)) + list(files_under(root, CODE_DIRS, CODE_ENDINGS)):
        with open(path, "rb") as f:
            text = f.read().decode("utf-8", errors="ignore")
        chars.update(c for c in text if ord(c) >= 0xA0 and c.isprintable())
    return chars


def font_characters(path, index=0):
    font = TTFont(path, fontNumber=index, lazy=True)
    return {chr(c) for c in font.getBestCmap()}


def missing(chars, path, index=0):
    return sorted(chars - font_characters(path, index))


def make(root, out_dir, specs):
    chars = shown_characters(root)
    os.makedirs(out_dir, exist_ok=True)
    for spec in specs:
        source, name = spec.split("=", 1)
        path, _, index = source.partition(":")
        options = subset.Options()
        options.font_number = int(index or 0)
        options.layout_features = ["*"]
        options.notdef_outline = True
        font = subset.load_font(path, options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text="".join(sorted(chars)))
        subsetter.subset(font)
        subset.save_font(font, os.path.join(out_dir, name), options)
        lacking = missing(chars, path, options.font_number)
        if lacking:
            # The source face itself has no glyph: the game would show a box there too.
            print("%s has no glyph for %s" % (path, "".join(lacking)), file=sys.stderr)
    print("%d characters" % len(chars))


def check(root, fonts):
    chars = shown_characters(root)
    failed = False
    for path in fonts:
        lacking = missing(chars, path)
        if lacking:
            failed = True
            print("%s lacks %d characters the game shows: %s" % (path, len(lacking), "".join(lacking[:80])))
    return 1 if failed else 0


def main():
    p = argparse.ArgumentParser()
    sub = p.add_subparsers(dest="what", required=True)
    m = sub.add_parser("make")
    m.add_argument("--root", required=True)
    m.add_argument("--out", required=True)
    m.add_argument("fonts", nargs="+")
    c = sub.add_parser("check")
    c.add_argument("--root", required=True)
    c.add_argument("fonts", nargs="+")
    a = p.parse_args()
    if a.what == "make":
        make(a.root, a.out, a.fonts)
        return 0
    return check(a.root, a.fonts)


if __name__ == "__main__":
    sys.exit(main())
