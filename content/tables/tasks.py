"""The customers' wishes. Each is a whole look that leans to one mood, with a little that is new to buy."""

import random
from collections import Counter

from items import MOODS

from . import tools

# Task numbers, the dearest grade that they ask for, and the most that one of them may cost.
_BANDS = ((range(81, 91), tools.FREE, 0), (range(1, 21), 1, 60), (range(21, 41), 2, 90), (range(41, 61), 3, 120),
          (range(61, 81), 4, 120))
_COLUMNS = ("hair", "hairColor", "eye", "shadow", "lip", "earrings", "necklace", "dress", "tiara", "veil", "shoe",
            "glove",
            "handFlowers", "nailStyle", "nailPolish", "nailDecorate", "nailRing")

# How much an item's fit with the mood counts against its having been wished for before. Chance adds up to 1.
_DRESS_FIT, _FIT, _NOVELTY, _WEAR, _REPEAT = 5, 2.5, 0.8, 0.15, 1.5


def rows():
    dice, asked, latest, wishes = random.Random(7), Counter(), {}, {}
    for numbers, grade, budget in _BANDS:
        for number in numbers:
            mood = MOODS[(number - 1) % len(MOODS)]
            wishes[number] = latest[mood] = _wish(mood, grade, budget, latest.get(mood, {}), asked, dice)
    return {f"task{number:03}": {column: wishes[number][column] for column in _COLUMNS} for number in sorted(wishes)}


def _wish(mood, grade, budget, previous, asked, dice):
    """{column: item number}. `asked` counts how often each tool has been wished for, so that all get their turn,
    and `previous` is the last wish in this mood, which this one should not look like.
    """
    wish = {}

    def choose(column, family):
        nonlocal budget

        def appeal(tool):
            fit = tools.affinity(tool.moods[0], mood) * (_DRESS_FIT if column == "dress" else _FIT)
            freshness = -_WEAR * asked[tool.key] if asked[tool.key] else _NOVELTY
            return fit + freshness - _REPEAT * (tool.number == previous.get(column)) + dice.random()

        # Shoes earn no stars, so nobody is sent to buy a pair.
        limit = 0 if column == "shoe" else budget
        tool = max((tool for tool in family if tool.score and tool.grade <= grade and tool.price <= limit), key=appeal)
        wish[column] = tool.number
        asked[tool.key] += 1
        budget -= tool.price

    def urgency(column):
        """The families with most still unseen spend the budget first."""
        return sum(1 for tool in tools.FAMILIES[column] if tool.price and tool.grade <= grade and not asked[tool.key]
                   and tool.moods[0] == mood) + dice.random()

    for column in sorted(tools.FAMILIES, key=urgency, reverse=True):
        choose(column, tools.FAMILIES[column])
        if column == "hair":
            choose("hairColor", tools.DYES[wish["hair"]])
    return wish
