"""Proves that the finished tables make a fair game.

It reads only the rows, and restates the scenes' rules rather than borrowing from the modules that made them.
"""

import re

_PRICED = 3

# The tool behind each wish. Granting every one gives a mini-game's top score, and so three stars.
_WISHED = {
    "hair": "hairStyle{hair:03}", "hairColor": "hairColor{hair:03}_{hairColor:03}", "eye": "makeupEye{eye:03}",
    "shadow": "makeupShadow{shadow:03}", "lip": "makeupLip{lip:03}", "earrings": "makeupEarrings{earrings:03}",
    "necklace": "makeupNecklace{necklace:03}", "dress": "dressButtom{dress:03}", "tiara": "tiaraButtom{tiara:03}",
    "veil": "veilButtom{veil:03}", "glove": "glovesButtom{glove:03}", "handFlowers": "handFlower{handFlowers:03}",
    "nailPolish": "nailBottle{nailPolish:03}", "nailDecorate": "nailDecorate{nailDecorate:03}",
    "nailRing": "nailRing{nailRing:03}", "shoe": "shoeButtom{shoe:03}",
}
_NAIL_SHAPES = {1: "circularNail", 2: "squareNail", 3: "pointedNail"}
_NO_DYE = 1  # Choosing it washes the colour out and is never recorded.

_STARTER_TASKS, _STARTER_CUSTOMERS = range(81, 91), 4
_LAST_TASK_FROM_LEVEL = {1: 20, 6: 40, 11: 60, 21: 80}
_TOP_LEVEL = 50

# The modest player of the proof earns two stars a task, watches no video and enters no competition.
_MODEST_STARS = 2
_MOST_CUSTOMERS_PER_LEVEL = 8
_CUSTOMERS_BETWEEN_CONTESTS = range(3, 11)

# A competition adds up one tool of each pattern. None is the factor of the style that asks for nothing.
_JUDGED = {
    "nail": (r"\w+Nail", r"nailBottle\d+", r"nailDecorate\d+", r"nailRing\d+"),
    "makeup": (r"makeupEye\d+", "makeupLiner", "makeupLash", "makeupBlusher", r"makeupShadow\d+", r"makeupLip\d+",
               r"makeupEarrings\d+", r"makeupNecklace\d+"),
    "dressup": (r"dressButtom\d+", r"glovesButtom\d+", r"veilButtom\d+", r"tiaraButtom\d+", r"shoeButtom\d+",
                r"handFlower\d+"),
}
_STYLE_FACTORS = ("styleByNormal", "styleByLovely", "styleByDark", "styleByNature", None)

# Seconds that a young child's loose hand takes over each tool, from taking it to its being done, and over each change:
# the next tool's 1.3 s in coming, a moment for her to see it lie still and her half second to look at it. They are her
# median times over a spa for every wish, missing by her usual 25 points, rounded up; the oil's holds the longer wait
# for its hopping bottle to lie still. A routine has the 70 s on the clock less 5 to spare for a looser hand, who at 40
# points takes about 5 s longer over one. The ice alone takes her nearly half a minute, so a routine that holds it has
# room for only the quickest tools beside it.
_SPA_SECONDS = {"towel": 6, "ice": 28, "stone": 18, "needle": 5, "pimpleOil": 5, "oil": 8, "clean": 7, "attar": 10,
                "milk": 10}
_SPA_CHANGE_SECONDS, _SPA_LIMIT, _SPA_FEWEST_TOOLS = 1.9, 65, 5
_SPA_FOLLOWERS = {"needle": "pimpleOil", "oil": "clean", "stone": "attar"}

_KEY_IN_CODE = re.compile(r'(?P<asked>[Mm]essage\w*(?:>?::\w+)?\(\s*)?"(?P<key>(?P<group>[a-z]\w*):[a-zA-Z][\w%]*)"')
_LETTERS = range(1, 6)


def problems(tables, sources):
    """What is wrong, as sentences. `sources` is {path: text} of the game's code."""
    wishes = list(_wish_problems(tables))
    return [*(wishes or _pace_problems(tables)), *_competition_problems(tables), *_spa_problems(tables),
            *_message_problems(tables, sources)]


def _wished_tools(tables, number):
    task = tables["PlayerTask"][f"task{number:03}"]
    return [pattern.format(**task)
            for pattern in _WISHED.values()] + [_NAIL_SHAPES.get(task["nailStyle"], "no nail shape")]


def _price(tables, key):
    locked = tables["ToolInitCountAndBuyGoldForMoreGerFree"][key]["toolState"] == _PRICED
    return tables["ToolInitCountAndBuyGold"][key]["buyWithGold"] if locked else 0


def _wish_problems(tables):
    for number in range(1, _STARTER_TASKS.stop):
        if tables["PlayerTask"][f"task{number:03}"]["hairColor"] == _NO_DYE:
            yield f"task {number} wishes for undyed hair, which earns no star"
        for key in _wished_tools(tables, number):
            if key not in tables["ToolInitCountAndBuyGold"]:
                yield f"task {number} wishes for {key}, which does not exist"
            elif number in _STARTER_TASKS and _price(tables, key):
                yield f"task {number} is for a player without gold, but {key} has a price"


def _pace_problems(tables):
    """Follows the modest player to the top level. Every customer brings the dearest wish that she could, and the player
    is charged for all of it until she has paid for everything that the wishes of her level ask for.
    """
    pay = tables["MiniGameGoldAndExp"]["allTaskGame"]
    level, experience, earned, spent, reached, customer = 1, 0, 0, 0, {1: 0}, 0
    while level < _TOP_LEVEL:
        customer += 1
        last = _LAST_TASK_FROM_LEVEL[max(start for start in _LAST_TASK_FROM_LEVEL if start <= level)]
        possible = _STARTER_TASKS if customer <= _STARTER_CUSTOMERS else range(1, last + 1)
        baskets = [{key: _price(tables, key) for key in _wished_tools(tables, number)} for number in possible]
        everything = sum({key: price for basket in baskets for key, price in basket.items()}.values())
        spent = max(spent, min(everything, spent + max(sum(basket.values()) for basket in baskets)))
        if spent > earned:
            yield f"customer {customer} may leave a player of level {level} {spent - earned} gold short"
            return
        if customer - reached[level] > _MOST_CUSTOMERS_PER_LEVEL:
            yield f"level {level} lasts more than {_MOST_CUSTOMERS_PER_LEVEL} customers"
            return
        earned += pay[f"addGoldWithStar{_MODEST_STARS:03}"]
        experience += pay[f"addExpWithStar{_MODEST_STARS:03}"]
        while level < _TOP_LEVEL and experience >= (row := tables["LevelUpExpCount"][f"level{level:03}"])["expCount"]:
            level, experience, earned = level + 1, experience - row["expCount"], earned + row["goldCount"]
            reached[level] = customer

    for style in range(len(_STYLE_FACTORS)):
        opens = [reached[tables["MatchMeassage"][f"match{number:03}:{style}"]["levelNeed"]] for number in (1, 2, 3)]
        if opens[0] or any(later - sooner not in _CUSTOMERS_BETWEEN_CONTESTS
                           for sooner, later in zip(opens, opens[1:])):
            yield f"the contests of style {style} open after {opens} customers, which is no steady pace"


def _competition_problems(tables):
    """Full marks must be within reach of free tools alone, with a margin for the game's single-precision sums."""
    free = {key: row for key, row in tables["ToolInitCountAndBuyGold"].items() if not _price(tables, key)}
    for style, factor in enumerate(_STYLE_FACTORS):
        def best(pattern):
            return max((row["toolBaseScore"] * row.get(factor, 1)
                        for key, row in free.items() if re.fullmatch(pattern, key)),
                       default=0)

        scores = {game: sum(map(best, patterns)) for game, patterns in _JUDGED.items()}
        scores["hair"] = max(best(key) + best(rf"hairColor{key[-3:]}_(?!{_NO_DYE:03})\d+")
                             for key in free if key.startswith("hairStyle"))
        for game, score in scores.items():
            full = tables["MiniGameGoldAndExp"][game]["matchFullScore"]
            if not 0 < full <= score - 0.01:
                yield f"free tools score {score:g} in {game} for style {style}, but full marks are {full}"


def _spa_problems(tables):
    for key, row in tables["SpaToolSequence"].items():
        names = row["spaSequence"].split("#")
        if not _SPA_FEWEST_TOOLS <= len(names) == len(set(names) & _SPA_SECONDS.keys()) or names[-1] != "milk":
            yield f"{key} needs {_SPA_FEWEST_TOOLS} different tools that end with the milk"
        elif sum(_SPA_SECONDS[name] + _SPA_CHANGE_SECONDS for name in names) > _SPA_LIMIT:
            yield f"{key} takes longer than {_SPA_LIMIT} seconds"
        for first, second in _SPA_FOLLOWERS.items():
            if first in names and second not in names[names.index(first):]:
                yield f"{key} needs {second} after {first}"


def _message_problems(tables, sources):
    """A text in the code is a message key when it is handed to a message call or belongs to a known group."""
    languages = {name: rows for name, rows in tables.items() if name.startswith("MessageTemplate")}
    keys = {key: "another language" for rows in languages.values() for key in rows}
    groups = {key.split(":")[0] for key in keys}
    for path, code in sources.items():
        for found in _KEY_IN_CODE.finditer(code):
            if found["asked"] or found["group"] in groups:
                key = found["key"] + "%02i" if found["key"] + "01" in keys else found["key"]
                keys |= {key % number if "%" in key else key: path.name for number in _LETTERS}
    for name, rows in languages.items():
        for key, reader in keys.items():
            if not rows.get(key, {}).get("Text"):
                yield f"{name} lacks {key}, which is in {reader}"
