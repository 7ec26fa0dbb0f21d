#!/usr/bin/env python3
"""Draws the five icons of every kind of item from its drawing in this folder.

    tools/itemicons/make-item-icons.py [KIND...]

Each KIND.svg here is the kind's picture at its finest. What an element shows at is said by `data-at`: a list of
rarities, where "rare+" means Rare and all above; an element without it is part of the plain picture. Three
elements of our own stand for shared finery:

    <gem cx="64" cy="40" r="9" stone="ruby" cut="round|square|drop"/>   a cut stone with its outline and glint
    <sparkle x="104" y="18" r="10"/>                                      a four-pointed twinkle
    <glow/>                                                               at Legendary, an aura and a halo behind what
                                                                          follows it in its group

`{metal}` in a colour is the fittings' metal, which grows finer with the rarity. The result is written to
data/icons/items/kinds/KIND/RARITY.svg, and the game reads nothing in this folder.
"""

import copy
import math
import pathlib
import sys
import xml.etree.ElementTree as ET

SVG = "http://www.w3.org/2000/svg"
RARITIES = ["common", "uncommon", "rare", "epic", "legendary"]
HERE = pathlib.Path(__file__).resolve().parent
OUTPUT = HERE.parent.parent / "data" / "icons" / "items" / "kinds"
OUTLINE = "#26204a"

# The top and the bottom colour of each shared gradient.
GRADIENTS = {
    "bronze": ("#ffc58a", "#c0702e"),
    "silver": ("#ffffff", "#a3b3d6"),
    "gold": ("#ffe85c", "#ffa81c"),
    "ruby": ("#ff9aae", "#d8124e"),
    "sapphire": ("#a8e8ff", "#2a62e8"),
    "emerald": ("#a8f8bc", "#12a862"),
    "amethyst": ("#f2c2ff", "#9a36e6"),
    "diamond": ("#ffffff", "#8fdcff"),
}
METAL = {"uncommon": "bronze", "rare": "silver", "epic": "gold", "legendary": "gold"}

HALO_COLOR = "#fff4b8"
HALO_WIDTH = 7  # beyond the outline, on each side
AURA_STOPS = [(0, "#fffbe6", 1), (0.7, "#ffe47a", 0.9), (1, "#ffc23a", 0)]

SHAPES = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"}


def tag(element):
    return element.tag.split("}")[-1]


def shows_at(element, rarity):
    words = element.get("data-at")
    if words is None:
        return True
    level = RARITIES.index(rarity)
    for word in words.split():
        if word.endswith("+") and level >= RARITIES.index(word[:-1]):
            return True
        if word == rarity:
            return True
    return False


def keep_rarity(parent, rarity):
    """Takes out every element that does not show at the rarity, and the marks."""
    for child in list(parent):
        if not shows_at(child, rarity):
            parent.remove(child)
            continue
        child.attrib.pop("data-at", None)
        keep_rarity(child, rarity)


def number(value):
    return f"{value:.2f}".rstrip("0").rstrip(".")


def gem(element):
    """A stone seen from the front: its body, a lighter table and a glint, all inside one outline."""
    x, y, r = (float(element.get(name)) for name in ("cx", "cy", "r"))
    stone = element.get("stone", "ruby")
    cut = element.get("cut", "round")
    width = element.get("stroke-width", number(max(2.5, r * 0.38)))
    group = ET.Element(f"{{{SVG}}}g")
    if element.get("transform"):
        group.set("transform", element.get("transform"))
    fill = f"url(#{stone})"
    if cut == "round":
        body = f"M{number(x - r)} {number(y)} A{number(r)} {number(r)} 0 1 1 {number(x + r)} {number(y)} " \
               f"A{number(r)} {number(r)} 0 1 1 {number(x - r)} {number(y)} Z"
        table = octagon(x, y - r * 0.08, r * 0.52)
    elif cut == "square":
        s = r * 0.86
        c = r * 0.3
        body = f"M{number(x - s + c)} {number(y - s)} H{number(x + s - c)} L{number(x + s)} {number(y - s + c)} " \
               f"V{number(y + s - c)} L{number(x + s - c)} {number(y + s)} H{number(x - s + c)} " \
               f"L{number(x - s)} {number(y + s - c)} V{number(y - s + c)} Z"
        table = f"M{number(x - s * 0.5)} {number(y - s * 0.55)} H{number(x + s * 0.5)} " \
                f"V{number(y + s * 0.4)} H{number(x - s * 0.5)} Z"
    elif cut == "drop":
        body = f"M{number(x)} {number(y - r * 1.25)} Q{number(x + r * 1.05)} {number(y - r * 0.1)} " \
               f"{number(x + r * 0.9)} {number(y + r * 0.35)} A{number(r * 0.9)} {number(r * 0.9)} 0 0 1 " \
               f"{number(x - r * 0.9)} {number(y + r * 0.35)} Q{number(x - r * 1.05)} {number(y - r * 0.1)} " \
               f"{number(x)} {number(y - r * 1.25)} Z"
        table = f"M{number(x)} {number(y - r * 0.55)} L{number(x + r * 0.42)} {number(y + r * 0.2)} " \
                f"L{number(x)} {number(y + r * 0.6)} L{number(x - r * 0.42)} {number(y + r * 0.2)} Z"
    else:
        raise ValueError(f"a gem's cut is round, square or drop, not {cut}")
    ET.SubElement(group, f"{{{SVG}}}path", d=body, fill=fill, **{"stroke-width": width})
    ET.SubElement(group, f"{{{SVG}}}path", d=table, fill=GRADIENTS[stone][0], stroke="none", opacity="0.7")
    glint = r * 0.2
    ET.SubElement(group, f"{{{SVG}}}circle", cx=number(x - r * 0.38), cy=number(y - r * 0.4), r=number(glint),
                  fill="#ffffff", stroke="none")
    return group


def octagon(x, y, r):
    points = []
    for i in range(8):
        angle = math.pi / 8 + i * math.pi / 4
        points.append(f"{number(x + r * math.cos(angle))} {number(y + r * math.sin(angle))}")
    return "M" + " L".join(points) + " Z"


def sparkle(element):
    x, y, r = (float(element.get(name)) for name in ("x", "y", "r"))
    d = f"M{number(x)} {number(y - r)} Q{number(x)} {number(y)} {number(x + r)} {number(y)} " \
        f"Q{number(x)} {number(y)} {number(x)} {number(y + r)} Q{number(x)} {number(y)} {number(x - r)} {number(y)} " \
        f"Q{number(x)} {number(y)} {number(x)} {number(y - r)} Z"
    group = ET.Element(f"{{{SVG}}}g", stroke="none")
    ET.SubElement(group, f"{{{SVG}}}path", d=d, fill="#ffffff")
    ET.SubElement(group, f"{{{SVG}}}circle", cx=number(x), cy=number(y), r=number(r * 0.22), fill="#fff2a0")
    return group


def expand_gems_and_sparkles(parent):
    for index, child in enumerate(list(parent)):
        name = tag(child)
        if name == "gem":
            parent.remove(child)
            parent.insert(index, gem(child))
        elif name == "sparkle":
            parent.remove(child)
            parent.insert(index, sparkle(child))
        else:
            expand_gems_and_sparkles(child)


def halo_of(art, inherited_width):
    """The silhouette of the art, widened and in one pale colour, to lie behind it."""
    halo = copy.deepcopy(art)

    def reaches_the_edge(element, width, stroke):
        """Shapes without an outline lie inside others, and so do thin lines: they add nothing but time."""
        if element.get("fill") == "none":
            return stroke != "none" and width >= 5
        return stroke != "none"

    def paint(element, width, stroke):
        width = float(element.get("stroke-width", width))
        stroke = element.get("stroke", stroke)
        for child in list(element):
            if tag(child) in ("gem", "sparkle"):
                element.remove(child)
            elif tag(child) in SHAPES and not reaches_the_edge(child, float(child.get("stroke-width", width)),
                                                              child.get("stroke", stroke)):
                element.remove(child)
        for name in ("opacity", "stroke-dasharray", "id"):
            element.attrib.pop(name, None)
        if tag(element) in SHAPES:
            if element.get("fill") != "none":
                element.set("fill", HALO_COLOR)
            element.set("stroke", HALO_COLOR)
            element.set("stroke-width", number(width + 2 * HALO_WIDTH))
        else:
            element.attrib.pop("stroke-width", None)
            element.attrib.pop("stroke", None)
            element.attrib.pop("fill", None)
        for child in element:
            paint(child, width, stroke)

    paint(halo, inherited_width, OUTLINE)
    return halo


def expand_glow(root):
    """Puts the aura and the halo where <glow/> stands: behind what follows it in its group."""
    for parent in root.iter():
        for index, child in enumerate(list(parent)):
            if tag(child) != "glow":
                continue
            parent.remove(child)
            art = ET.Element(f"{{{SVG}}}g")
            for later in list(parent)[index:]:
                if later.get("data-halo") != "no":
                    art.append(copy.deepcopy(later))
            for element in art.iter():
                element.attrib.pop("data-halo", None)
            width = float(parent.get("stroke-width", 6))
            parent.insert(index, halo_of(art, width))
            aura = ET.Element(f"{{{SVG}}}circle", cx="64", cy="64", r="64", fill="url(#aura)", stroke="none")
            parent.insert(index, aura)
            return True
    return False


def add_shared_gradients(root, text):
    defs = root.find(f"{{{SVG}}}defs")
    if defs is None:
        defs = ET.Element(f"{{{SVG}}}defs")
        root.insert(0, defs)
    known = {element.get("id") for element in defs}
    for name, (top, bottom) in GRADIENTS.items():
        if name in known or f"url(#{name})" not in text:
            continue
        gradient = ET.SubElement(defs, f"{{{SVG}}}linearGradient", id=name, x1="0%", y1="0%", x2="0%", y2="100%")
        ET.SubElement(gradient, f"{{{SVG}}}stop", offset="0", **{"stop-color": top})
        ET.SubElement(gradient, f"{{{SVG}}}stop", offset="1", **{"stop-color": bottom})
    if "url(#aura)" in text:
        aura = ET.SubElement(defs, f"{{{SVG}}}radialGradient", id="aura", cx="64", cy="64", r="64",
                             gradientUnits="userSpaceOnUse")
        for offset, color, opacity in AURA_STOPS:
            ET.SubElement(aura, f"{{{SVG}}}stop", offset=str(offset),
                          **{"stop-color": color, "stop-opacity": str(opacity)})


def drop_unused_gradients(root, text):
    defs = root.find(f"{{{SVG}}}defs")
    for gradient in list(defs):
        if f"url(#{gradient.get('id')})" not in text and gradient.get("id") != "aura":
            defs.remove(gradient)


def draw(template, rarity):
    text = template.read_text().replace("{metal}", f"url(#{METAL.get(rarity, 'silver')})")
    root = ET.fromstring(text)
    keep_rarity(root, rarity)
    if rarity == "legendary":
        if not expand_glow(root):
            raise ValueError(f"{template.name} has no <glow/>")
    else:
        for parent in root.iter():
            for child in [child for child in parent if tag(child) == "glow"]:
                parent.remove(child)
    expand_gems_and_sparkles(root)
    written = ET.tostring(root, encoding="unicode")
    add_shared_gradients(root, written)
    drop_unused_gradients(root, written)
    ET.indent(root, space="  ")
    made = f"<!-- Made by tools/itemicons/make-item-icons.py from tools/itemicons/{template.name}: edit that. -->\n"
    return made + ET.tostring(root, encoding="unicode") + "\n"


def main(kinds):
    ET.register_namespace("", SVG)
    templates = [HERE / f"{kind}.svg" for kind in kinds] if kinds else sorted(HERE.glob("*.svg"))
    for template in templates:
        folder = OUTPUT / template.stem
        folder.mkdir(parents=True, exist_ok=True)
        for rarity in RARITIES:
            (folder / f"{rarity}.svg").write_text(draw(template, rarity))
        print(f"{template.stem}: {', '.join(RARITIES)}")


if __name__ == "__main__":
    main(sys.argv[1:])
