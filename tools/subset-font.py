#!/usr/bin/python3
"""Cuts a font down to the given characters under a name of its own, for the page's web fonts.

Usage: subset-font.py SOURCE.ttf OUTPUT CHARACTERS-FILE FAMILY [MAYBE-CHARACTERS-FILE]

OUTPUT is WOFF2 where Debian's python3-brotli is installed, else WOFF. Every character of
CHARACTERS-FILE (UTF-8) must be in the source face: a text of the game that the face cannot show
fails the build instead of falling back silently. Those of MAYBE-CHARACTERS-FILE are taken where
the face has them, and named on standard error where it has not. The subset keeps the source's hinting, copyright and licence
names and takes FAMILY as its name, since the IPA Font License lets no derived font carry the
original's name.
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# name IDs: 1 family, 3 unique identifier, 4 full name, 6 PostScript name
RENAMED = (1, 3, 4, 6)


def flavor():
    try:
        import brotli  # noqa: F401  (fontTools writes WOFF2 through it)
    except ImportError:
        return "woff"
    return "woff2"


def read_characters(path):
    with open(path, encoding="utf-8") as f:
        return set(f.read()) - {"\n"}


def main(source, output, characters_file, family, maybe_file=None):
    characters = read_characters(characters_file)
    font = TTFont(source)
    cmap = font.getBestCmap()
    missing = sorted(c for c in characters if ord(c) not in cmap)
    if missing:
        sys.exit(f"subset-font: {source} has no glyph for {''.join(missing)!r}")
    if maybe_file:
        maybe = read_characters(maybe_file) - characters
        left = sorted(c for c in maybe if ord(c) not in cmap)
        if left:
            print(f"subset-font: {source} has no glyph for {''.join(left)!r}; left to the system's faces",
                  file=sys.stderr)
        characters |= maybe - set(left)

    options = subset.Options()
    options.flavor = flavor()
    options.hinting = True
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in characters])
    subsetter.subset(font)

    postscript = family.replace(" ", "")
    version = font["head"].fontRevision
    for record in font["name"].names:
        if record.nameID in RENAMED:
            value = {1: family, 3: f"{postscript} {version:.2f}", 4: family, 6: postscript}[record.nameID]
            record.string = value
    font.flavor = options.flavor
    font.save(output)


if __name__ == "__main__":
    if len(sys.argv) not in (5, 6):
        sys.exit(__doc__)
    main(*sys.argv[1:])
