"""Every item as a tool: its key, its price and what the judges make of it.

A family's first third is free, and so is its first item of each mood. The rest falls into four ever dearer grades,
which customers begin to ask for as the player's level rises.
"""

from typing import NamedTuple

import items
from items import CLASSIC, DARK, LOVELY, NATURAL

FREE = 0
GRADE_PRICES = (0, 20, 30, 40, 50)
PRICED_STATE = 3

PLAIN_SCORE = 10
DRESS_SCORE = 20
STYLE_COLUMNS = {CLASSIC: "styleByNormal", LOVELY: "styleByLovely", DARK: "styleByDark", NATURAL: "styleByNature"}


class Tool(NamedTuple):
    key: str
    name: str
    moods: tuple  # Empty when it suits every style alike.
    grade: int = FREE
    price: int = 0
    score: int = PLAIN_SCORE
    number: int = 0


def affinity(mood, style):
    """The factor on an item's score in a competition. A near miss is forgiven when the rest of the look fits."""
    if mood == style:
        return 1.2
    if DARK in (mood, style):
        return 0.5
    return 0.8 if CLASSIC in (mood, style) else 0.7


def _tool(key, item, grade, score=PLAIN_SCORE, dearness=1):
    return Tool(key, item.name, (item.mood,), grade, round(GRADE_PRICES[grade] * dearness),
                0 if item.none else score + grade,
                item.number)


def _grades(family):
    """{number: grade} of a family."""
    worn = [item for item in family if not item.none]
    free = {*worn[:len(worn) // 3], *{item.mood: item for item in reversed(worn)}.values()}
    priced = [item for item in worn if item not in free]
    grades = {item.number: 1 + 4 * i // len(priced) for i, item in enumerate(priced)}
    return {item.number: grades.get(item.number, FREE) for item in family}


def _family(prefix, family, **worth):
    grades = _grades(family)
    return [_tool(f"{prefix}{item.number:03}", item, grades[item.number], **worth) for item in family]


def _dyes(style):
    """A style's first dye is free, and so is the one that shares its mood; the rest cost half a grade's price."""
    def grade(dye):
        return FREE if dye.number <= 2 or dye.mood in style.moods else max(1, style.grade)

    return [_tool(f"hairColor{style.number:03}_{dye.number:03}", dye, grade(dye), dearness=0.5)
            for dye in items.HAIR_COLOURS[style.number]]


def _designs(prefix, cuts, score):
    """A design's three parts together score like a dress."""
    grades = _grades(items.DESIGN_COLOURS)
    return [_tool(f"{prefix}{cut.number:03}_{colour.number:03}", colour, grades[colour.number], score, dearness=0.5)
            ._replace(name=f"{colour.name} {cut.name}", moods=(cut.mood, colour.mood))
            for cut in cuts for colour in items.DESIGN_COLOURS]


# By the column of a customer's wish.
FAMILIES = {
    "dress": _family("dressButtom", items.DRESSES, score=DRESS_SCORE, dearness=1.5),
    "hair": _family("hairStyle", items.HAIR_STYLES),
    "eye": _family("makeupEye", items.EYES),
    "shadow": _family("makeupShadow", items.SHADOWS),
    "lip": _family("makeupLip", items.LIPSTICKS),
    "earrings": _family("makeupEarrings", items.EARRINGS),
    "necklace": _family("makeupNecklace", items.NECKLACES),
    "tiara": _family("tiaraButtom", items.TIARAS),
    "veil": _family("veilButtom", items.VEILS),
    "shoe": _family("shoeButtom", items.SHOES),
    "glove": _family("glovesButtom", items.GLOVES),
    "handFlowers": _family("handFlower", items.FLOWERS),
    "nailStyle": [_tool(f"{shape.name}Nail", shape, FREE) for shape in items.NAIL_SHAPES],
    "nailPolish": _family("nailBottle", items.POLISHES),
    "nailDecorate": _family("nailDecorate", items.NAIL_DECORATIONS),
    "nailRing": _family("nailRing", items.RINGS),
}
DYES = {style.number: _dyes(style) for style in FAMILIES["hair"]}
_OTHERS = [
    Tool("makeupLiner", "eyeliner", ()), Tool("makeupLash", "mascara", ()), Tool("makeupBlusher", "blusher", ()),
    *_designs("dress01Buttom", items.DESIGN_BODICES, 8), *_designs("dress02Buttom", items.DESIGN_SKIRTS, 8),
    *_designs("dress03Buttom", items.DESIGN_DRAPES, 5),
]


def _row(tool):
    def factor(style):
        return round(sum(affinity(mood, style) for mood in tool.moods) / len(tool.moods), 2) if tool.moods else 1

    factors = {column: factor(style) for style, column in STYLE_COLUMNS.items()}
    return {"toolName": tool.name, "toolState": PRICED_STATE if tool.price else FREE, "initCount": 1,
            "buyWithGold": tool.price, "buyWithCount": 1, "toolBaseScore": tool.score} | factors


def rows():
    return {tool.key: _row(tool) for group in (*FAMILIES.values(), *DYES.values(), _OTHERS) for tool in group}
