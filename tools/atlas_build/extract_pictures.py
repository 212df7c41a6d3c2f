#!/usr/bin/env python3
"""Writes the source pictures the sprite tables name, one PNG each, into a folder.

The pictures come from two installed icon sets:
  emoji       the colour glyph bitmaps of Noto Color Emoji ("glyph": code points in
              hex, joined by "_" for a sequence), read with fontTools;
  game-icons  the SVG silhouettes of the game-icons set in its iconify JSON
              ("icon": the icon's name, "fill": its colour), rendered by rsvg-convert.
Entries of the set "plain" are flat fills the atlas builder makes itself.

A picture already in the folder is kept (its file name holds everything it is made
from), so a second run only adds what is new. A picture the sets do not have stops the
run with a line naming the table, the sprite and the picture.

  extract_pictures.py --emoji-font FONT --game-icons ICONS.json --out DIR TABLE...
"""
import argparse
import json
import os
import subprocess
import sys

ICON_PIXELS = 160


def emoji_key(glyph):
    return "emoji-" + glyph.upper()


def icon_key(icon, fill):
    return "game-icons-{}-{}".format(icon, fill.lstrip("#").upper())


def picture_key(picture):
    """The file name (without .png) of a picture entry, or None for a plain fill."""
    kind = picture.get("set")
    if kind == "emoji":
        return emoji_key(picture["glyph"])
    if kind == "game-icons":
        return icon_key(picture["icon"], picture.get("fill", "#FFFFFFFF"))
    return None


class EmojiSet:
    def __init__(self, path):
        from fontTools.ttLib import TTFont

        self.font = TTFont(path, lazy=True)
        self.cmap = self.font.getBestCmap()
        self.names = set(self.font.getGlyphOrder())
        self.strike = self.font["CBDT"].strikeData[0]

    def glyph_name(self, glyph):
        points = [int(p, 16) for p in glyph.split("_")]
        if len(points) == 1:
            return self.cmap.get(points[0])
        # Sequences are ligatures named after their code points.
        name = "u" + "_".join("{:04X}".format(p) for p in points)
        return name if name in self.names else None

    def png(self, glyph):
        name = self.glyph_name(glyph)
        if not name or name not in self.strike:
            return None
        bitmap = self.strike[name]
        data = getattr(bitmap, "imageData", None)
        return data if data and data[:8] == b"\x89PNG\r\n\x1a\n" else None


class IconSet:
    def __init__(self, path):
        with open(path, encoding="utf-8") as f:
            doc = json.load(f)
        self.icons = doc.get("icons", {})
        self.aliases = doc.get("aliases", {})
        self.width = doc.get("width", 512)
        self.height = doc.get("height", 512)

    def svg(self, icon, fill):
        seen = set()
        while icon not in self.icons and icon in self.aliases and icon not in seen:
            seen.add(icon)
            icon = self.aliases[icon].get("parent", "")
        entry = self.icons.get(icon)
        if entry is None:
            return None
        w = entry.get("width", self.width)
        h = entry.get("height", self.height)
        colour = fill if fill.startswith("#") else "#" + fill
        rgb, alpha = colour[:7], int(colour[7:9], 16) / 255.0 if len(colour) >= 9 else 1.0
        body = entry["body"].replace("currentColor", rgb)
        return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}">'
                '<g opacity="{a:.3f}">{body}</g></svg>').format(w=w, h=h, a=alpha, body=body)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--emoji-font", required=True)
    parser.add_argument("--game-icons", required=True)
    parser.add_argument("--rsvg", default="rsvg-convert")
    parser.add_argument("--out", required=True)
    parser.add_argument("tables", nargs="+")
    args = parser.parse_args()

    os.makedirs(args.out, exist_ok=True)
    wanted = {}
    for table in args.tables:
        with open(table, encoding="utf-8") as f:
            doc = json.load(f)
        for entry in doc.get("sprites", []):
            picture = entry.get("picture")
            if not isinstance(picture, dict):
                sys.exit("{}: sprite \"{}\" has no picture".format(table, entry.get("name")))
            kind = picture.get("set")
            if kind not in ("emoji", "game-icons", "plain"):
                sys.exit("{}: sprite \"{}\" names the unknown set \"{}\"".format(table, entry.get("name"), kind))
            key = picture_key(picture)
            if key:
                wanted.setdefault(key, (table, entry["name"], picture))

    missing = {k: v for k, v in wanted.items() if not os.path.exists(os.path.join(args.out, k + ".png"))}
    emoji = None
    icons = None
    made = 0
    for key, (table, name, picture) in sorted(missing.items()):
        target = os.path.join(args.out, key + ".png")
        if picture["set"] == "emoji":
            if emoji is None:
                emoji = EmojiSet(args.emoji_font)
            data = emoji.png(picture["glyph"])
            if data is None:
                sys.exit("{}: sprite \"{}\": the emoji font has no glyph {}".format(table, name, picture["glyph"]))
        else:
            if icons is None:
                icons = IconSet(args.game_icons)
            svg = icons.svg(picture["icon"], picture.get("fill", "#FFFFFFFF"))
            if svg is None:
                sys.exit("{}: sprite \"{}\": the game-icons set has no icon \"{}\"".format(table, name, picture["icon"]))
            run = subprocess.run([args.rsvg, "-w", str(ICON_PIXELS), "-h", str(ICON_PIXELS), "-f", "png"],
                                 input=svg.encode("utf-8"), capture_output=True, check=False)
            if run.returncode != 0:
                sys.exit("{}: sprite \"{}\": rsvg-convert failed: {}".format(table, name, run.stderr.decode()))
            data = run.stdout
        partial = target + ".part"
        with open(partial, "wb") as f:
            f.write(data)
        os.replace(partial, target)
        made += 1
    print("pictures: {} wanted, {} made, {} kept".format(len(wanted), made, len(wanted) - made))


if __name__ == "__main__":
    main()
