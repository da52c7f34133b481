"""Everything a bride can wear, and the people who wear it.

Pictures and tables both derive from these lists. An item's `number` counts from 1 and is the number in its file
names and table keys. `colours` holds the main colour first, then the trims.
"""

from typing import NamedTuple

CLASSIC, LOVELY, DARK, NATURAL = MOODS = ("classic", "lovely", "dark", "natural")


class Item(NamedTuple):
    number: int
    name: str
    mood: str
    colours: tuple = ()
    none: bool = False  # choosing it takes the family off; its worn picture is blank

    @property
    def colour(self):
        return self.colours[0]


NONE = ("none", CLASSIC)


def family(*rows):
    """Numbers rows of (name, mood, colour...) from 1."""
    return [Item(n, row[0], row[1], tuple(row[2:]), row is NONE) for n, row in enumerate(rows, 1)]


WHITE, IVORY, PEARL, GOLD, SILVER = "#ffffff", "#fff6e3", "#fbf1f7", "#f4c454", "#dfe5f2"
BLUSH, PINK, ROSE, CORAL, PEACH = "#ffd9e6", "#ff9cc2", "#ec4f8f", "#ff8672", "#ffc9a3"
LILAC, VIOLET, SKY, AQUA, SAPPHIRE = "#c9a6f5", "#7e4fc9", "#a9d3f7", "#6fd6dc", "#3f68d4"
MINT, LEAF, EMERALD, LEMON = "#a5e8d0", "#6dbb6a", "#1f9a72", "#ffe37a"
RUBY, WINE, PLUM, MIDNIGHT, JET = "#d8284b", "#8f2247", "#5d2f6e", "#2d3570", "#3a3048"

# ---- Hair salon -------------------------------------------------------------------------------------------------

HAIR_SHADES = {
    "black": (DARK, "#352e3b"), "espresso": (CLASSIC, "#57352c"), "chestnut": (CLASSIC, "#96512f"),
    "auburn": (NATURAL, "#ad4a2a"), "copper": (NATURAL, "#dc7433"), "caramel": (NATURAL, "#b97c45"),
    "golden": (CLASSIC, "#f0c064"), "platinum": (CLASSIC, "#f3e6cd"), "candy pink": (LOVELY, "#ff93bd"),
    "lavender": (LOVELY, "#b896ee"), "sky blue": (LOVELY, "#86c3f2"), "sea green": (NATURAL, "#58c4a6"),
    "cherry": (DARK, "#b52748"), "violet": (DARK, "#6b3fa8"), "midnight": (DARK, "#34479a"),
}

# The first shade is the style's own: choosing it in the salon washes the dye out.
_HAIR = (
    ("long waves", CLASSIC, "chestnut", "golden", "candy pink", "midnight"),
    ("ballerina bun", CLASSIC, "golden", "espresso", "lavender", "cherry"),
    ("twin tails", LOVELY, "caramel", "candy pink", "sky blue", "black"),
    ("side braid", NATURAL, "copper", "platinum", "sea green", "violet"),
    ("sleek fringe", DARK, "black", "cherry", "platinum", "sky blue"),
    ("cloud of curls", NATURAL, "espresso", "copper", "violet", "candy pink"),
    ("ringlets", LOVELY, "golden", "lavender", "auburn", "black"),
    ("glamour bob", DARK, "black", "platinum", "cherry", "sea green"),
    ("braided chignon", NATURAL, "auburn", "golden", "midnight", "candy pink"),
    ("high ponytail", CLASSIC, "espresso", "violet", "copper", "sky blue"),
)
HAIR_STYLES = family(*((name, mood, HAIR_SHADES[own][1]) for name, mood, own, *_ in _HAIR))
HAIR_COLOURS = {
    style: [Item(n, shade, HAIR_SHADES[shade][0], (HAIR_SHADES[shade][1],), n == 1)
            for n, shade in enumerate(row[2:], 1)]
    for style, row in enumerate(_HAIR, 1)
}

# ---- Make-up table ----------------------------------------------------------------------------------------------

EYES = family(
    ("warm brown", CLASSIC, "#9a5a2c"), ("ocean blue", CLASSIC, "#3b9ad6"), ("forest green", NATURAL, "#43a862"),
    ("starry violet", DARK, "#8a55d6"), ("honey amber", NATURAL, "#e39b2d"), ("sweetheart pink", LOVELY, "#ec5f9f"),
)
SHADOWS = family(
    ("petal pink", LOVELY, "#ff7fb2"), ("champagne", CLASSIC, "#f2bf5e"), ("lilac", LOVELY, "#b584f0"),
    ("fern", NATURAL, "#62bd62"), ("sky", CLASSIC, "#5fb4f5"), ("smoke", DARK, "#4d445e"),
    ("apricot", NATURAL, "#ff8c4d"), ("plum", DARK, "#7f2f8f"), ("lagoon", NATURAL, "#25c4bd"),
    ("frost", CLASSIC, "#f0f2ff"), ("midnight", DARK, "#3348b5"), ("rainbow", LOVELY, "#ff6fa8", "#ffd84d", "#57c8f2"),
)
LIPSTICKS = family(
    ("rose", CLASSIC, "#ec4f7f"), ("ruby", CLASSIC, "#d81f3c"), ("candy", LOVELY, "#ff94c4"),
    ("coral", NATURAL, "#ff7455"), ("fuchsia", LOVELY, "#e630ac"), ("wine", DARK, "#861c40"),
    ("peach", NATURAL, "#ffab85"), ("violet", DARK, "#8443c0"), ("cocoa", NATURAL, "#9c5540"),
)
EARRINGS = family(
    NONE, ("pearl drops", CLASSIC, PEARL), ("pink hearts", LOVELY, ROSE), ("green leaves", NATURAL, LEAF),
    ("crescent moons", DARK, LILAC), ("gold hoops", CLASSIC, GOLD), ("ribbon bows", LOVELY, PINK),
    ("daisies", NATURAL, WHITE, LEMON), ("jet diamonds", DARK, JET), ("sapphire tears", CLASSIC, SAPPHIRE),
    ("cherries", LOVELY, RUBY), ("butterflies", NATURAL, AQUA), ("violet tassels", DARK, VIOLET),
    ("chandeliers", CLASSIC, SKY), ("gold stars", LOVELY, LEMON), ("seashells", NATURAL, PEACH),
    ("little bats", DARK, PLUM), ("pearl strings", CLASSIC, PEARL), ("strawberries", LOVELY, RUBY),
    ("peacock feathers", NATURAL, EMERALD), ("wine roses", DARK, WINE), ("snowflakes", CLASSIC, SKY),
    ("rainbows", LOVELY, PINK), ("wedding bells", CLASSIC, GOLD),
)
NECKLACES = family(
    NONE, ("string of pearls", CLASSIC, PEARL), ("heart locket", LOVELY, ROSE), ("daisy chain", NATURAL, WHITE, LEMON),
    ("lace choker", DARK, JET, RUBY), ("sapphire pendant", CLASSIC, SAPPHIRE), ("ribbon bow", LOVELY, PINK),
    ("leaf garland", NATURAL, LEAF), ("moon and stars", DARK, VIOLET), ("diamond cascade", CLASSIC, SKY),
    ("candy beads", LOVELY, PINK), ("butterfly", NATURAL, AQUA), ("ruby collar", DARK, RUBY),
    ("three rows of pearls", CLASSIC, PEARL, GOLD), ("seashell", NATURAL, PEACH, CORAL),
)

# ---- Dress-up ---------------------------------------------------------------------------------------------------

DRESSES = family(
    ("sweetheart ball gown", CLASSIC, WHITE, PINK), ("tiers of ruffles", LOVELY, BLUSH, ROSE),
    ("daisy meadow", NATURAL, IVORY, LEAF), ("starry night", DARK, MIDNIGHT, GOLD),
    ("lace mermaid", CLASSIC, WHITE, SILVER), ("big bow tea dress", LOVELY, PINK, WHITE),
    ("tulip petals", NATURAL, PEACH, LEAF), ("wine velvet", DARK, WINE, GOLD),
    ("long-sleeved lace", CLASSIC, IVORY, PEARL), ("ballerina tutu", LOVELY, LILAC, WHITE),
    ("woodland leaves", NATURAL, LEAF, EMERALD), ("black swan", DARK, JET, SILVER),
    ("royal gold", CLASSIC, WHITE, GOLD), ("queen of hearts", LOVELY, WHITE, RUBY),
    ("ocean waves", NATURAL, AQUA, PEARL), ("violet high-low", DARK, VIOLET, JET),
    ("grecian column", CLASSIC, WHITE, GOLD), ("puff-sleeved princess", LOVELY, SKY, WHITE),
    ("sunflower", NATURAL, LEMON, LEAF), ("flamenco", DARK, RUBY, JET),
    ("off-the-shoulder satin", CLASSIC, PEARL, SKY), ("cupcake", LOVELY, MINT, PINK),
    ("butterfly wings", NATURAL, LILAC, AQUA), ("cobweb lace", DARK, PLUM, SILVER),
    ("snow queen", CLASSIC, WHITE, SKY), ("rainbow tulle", LOVELY, PINK, LEMON, MINT, SKY, LILAC),
    ("cherry blossom", NATURAL, WHITE, PINK), ("peacock", DARK, EMERALD, SAPPHIRE),
    ("halter with a train", CLASSIC, IVORY, GOLD), ("polka-dot swing", LOVELY, CORAL, WHITE),
    ("bluebell", NATURAL, SKY, LEAF), ("moonlit cape", DARK, SAPPHIRE, SILVER),
    ("swags and pearls", CLASSIC, WHITE, LILAC), ("bed of roses", LOVELY, ROSE, BLUSH),
    ("autumn handkerchief", NATURAL, "#f29a4a", RUBY), ("black rose corset", DARK, WHITE, JET),
)
SHOES = family(
    NONE, ("satin pumps", CLASSIC, WHITE), ("bow pumps", LOVELY, PINK), ("vine sandals", NATURAL, LEAF),
    ("laced boots", DARK, JET), ("glass slippers", CLASSIC, SKY), ("ballet ribbons", LOVELY, BLUSH),
    ("daisy flats", NATURAL, LEMON, WHITE), ("ruby heels", DARK, RUBY), ("gold sandals", CLASSIC, GOLD),
    ("heart straps", LOVELY, ROSE), ("butterfly heels", NATURAL, AQUA), ("star boots", DARK, MIDNIGHT, GOLD),
    ("pearl anklets", CLASSIC, IVORY, PEARL), ("pompom slippers", LOVELY, LILAC), ("seashell sandals", NATURAL, PEACH),
    ("violet platforms", DARK, VIOLET), ("lace bootees", CLASSIC, WHITE, SILVER),
)
TIARAS = family(
    NONE, ("golden points", CLASSIC, GOLD, ROSE), ("heart tiara", LOVELY, PINK, ROSE),
    ("daisy wreath", NATURAL, WHITE, LEAF),
    ("night crown", DARK, JET, VIOLET), ("pearl arches", CLASSIC, SILVER, PEARL), ("big bow", LOVELY, PINK),
    ("laurel", NATURAL, LEAF, GOLD), ("moon and stars", DARK, SILVER, SAPPHIRE), ("royal crown", CLASSIC, GOLD, RUBY),
    ("rose garland", LOVELY, ROSE, BLUSH), ("butterflies", NATURAL, AQUA, LILAC), ("feathered hat", DARK, WINE, JET),
    ("ice crystals", CLASSIC, SKY, WHITE),
)
VEILS = family(
    ("fingertip tulle", CLASSIC, WHITE), ("short and puffy", LOVELY, BLUSH), ("falling petals", NATURAL, WHITE, PINK),
    ("black lace", DARK, JET), ("cathedral", CLASSIC, WHITE, SILVER), ("little hearts", LOVELY, PINK, ROSE),
    ("ivy trails", NATURAL, MINT, LEAF), ("night sky", DARK, MIDNIGHT, GOLD), ("scalloped mantilla", CLASSIC, IVORY),
    ("long ribbons", LOVELY, LILAC, PINK), ("butterfly wings", NATURAL, AQUA, LILAC), ("wine cascade", DARK, WINE),
    ("three tiers", CLASSIC, WHITE, GOLD), ("rainbow mist", LOVELY, PINK, LEMON, MINT, SKY),
    ("daisy edge", NATURAL, LEMON, WHITE), ("pointed cobweb", DARK, VIOLET, SILVER),
    ("strings of pearls", CLASSIC, SKY, PEARL),
)
GLOVES = family(
    NONE, ("opera satin", CLASSIC, WHITE), ("wrist bows", LOVELY, PINK), ("winding vines", NATURAL, LEAF),
    ("black lace", DARK, JET), ("pearl cuffs", CLASSIC, IVORY, PEARL), ("ruffled cuffs", LOVELY, LILAC),
    ("flower bracelets", NATURAL, LEMON, WHITE), ("wine velvet", DARK, WINE, GOLD), ("gold bangles", CLASSIC, GOLD),
    ("candy stripes", LOVELY, ROSE, WHITE), ("starry gauntlets", DARK, MIDNIGHT, GOLD),
)
FLOWERS = family(
    ("pink roses", LOVELY, ROSE, BLUSH), ("calla lilies", CLASSIC, WHITE, LEMON), ("sunflowers", NATURAL, LEMON),
    ("wine roses", DARK, WINE, JET), ("tulips", LOVELY, CORAL, PINK), ("white cascade", CLASSIC, WHITE, LEAF),
    ("lavender sheaf", NATURAL, LILAC), ("midnight orchids", DARK, VIOLET, SAPPHIRE),
    ("heart of blossom", LOVELY, PINK, WHITE),
    ("wild daisies", NATURAL, WHITE, SKY),
)

# ---- Nail salon -------------------------------------------------------------------------------------------------

NAIL_SHAPES = family(("circular", NATURAL), ("square", CLASSIC), ("pointed", DARK))
POLISHES = family(
    ("petal pink", LOVELY, PINK), ("ruby", CLASSIC, RUBY), ("mint", NATURAL, "#5fd3b0"), ("violet", DARK, VIOLET),
    ("french tips", CLASSIC, BLUSH, WHITE), ("polka dots", LOVELY, ROSE, WHITE), ("sunshine", NATURAL, LEMON),
    ("starry night", DARK, MIDNIGHT, GOLD), ("gold glitter", CLASSIC, GOLD, WHITE),
    ("candy stripes", LOVELY, LILAC, WHITE),
    ("ocean fade", NATURAL, AQUA, SAPPHIRE), ("jet with silver tips", DARK, JET, SILVER),
    ("pearl", CLASSIC, PEARL, SKY),
    ("rainbow", LOVELY, PINK, LEMON, MINT, SKY), ("sunset fade", NATURAL, CORAL, LEMON),
)
NAIL_DECORATIONS = family(
    ("hearts", LOVELY, ROSE), ("pearls", CLASSIC, PEARL), ("daisies", NATURAL, WHITE, LEMON), ("moons", DARK, LILAC),
    ("bows", LOVELY, PINK), ("diamonds", CLASSIC, SKY), ("butterflies", NATURAL, AQUA), ("black lace", DARK, JET),
    ("stars", LOVELY, GOLD), ("leaves", NATURAL, LEAF),
)
RINGS = family(
    ("solitaire", CLASSIC, SKY, GOLD), ("pink heart", LOVELY, ROSE, GOLD), ("daisy", NATURAL, WHITE, GOLD),
    ("black rose", DARK, JET, SILVER), ("pearl", CLASSIC, PEARL, SILVER), ("bow", LOVELY, PINK, SILVER),
    ("emerald leaf", NATURAL, EMERALD, GOLD), ("amethyst moon", DARK, VIOLET, SILVER),
    ("little crown", CLASSIC, RUBY, GOLD),
    ("butterfly", NATURAL, AQUA, SILVER),
)

# ---- Dress designer: a design is a bodice, a skirt and a drape, each in one cut and one colour -------------------

DESIGN_BODICES = family(
    ("sweetheart", CLASSIC), ("puff sleeves", LOVELY), ("one-shoulder petals", NATURAL), ("laced corset", DARK),
    ("off the shoulder", CLASSIC),
)
DESIGN_SKIRTS = family(
    ("ball gown", CLASSIC), ("ruffled tiers", LOVELY), ("petals", NATURAL), ("mermaid", DARK), ("short bell", LOVELY),
)
DESIGN_DRAPES = family(
    ("open overskirt", CLASSIC), ("big bow", LOVELY), ("flower garland", NATURAL), ("pointed train", DARK),
    ("pearl swags", CLASSIC),
)
DESIGN_COLOURS = family(
    ("white", CLASSIC, WHITE), ("pink", LOVELY, PINK), ("mint", NATURAL, "#86dcbc"), ("lilac", LOVELY, LILAC),
    ("sky", CLASSIC, SKY), ("sunshine", NATURAL, LEMON), ("ruby", DARK, RUBY), ("sapphire", DARK, SAPPHIRE),
    ("jet", DARK, JET),
)

# ---- People -----------------------------------------------------------------------------------------------------

# The competition offers the first three, so those span the range.
SKINS = family(
    ("fair", CLASSIC, "#fcd9c2"), ("tan", CLASSIC, "#dfa577"), ("deep", CLASSIC, "#8f5a3c"),
    ("freckled", CLASSIC, "#ffe4d6"), ("golden", CLASSIC, "#f3c99c"), ("brown", CLASSIC, "#bb7d52"),
)
OWN_LIPS = family(
    ("soft pink", CLASSIC, "#f98c9c"), ("warm rose", CLASSIC, "#df6a73"), ("berry brown", CLASSIC, "#b84a58"),
    ("pale peach", CLASSIC, "#fc9a94"), ("dusky", CLASSIC, "#ee7d80"), ("terracotta", CLASSIC, "#c85558"),
)

# The salon washes every head in one of three shades, chosen by the number of her own hair: 1, 3, 5 and 8 get the
# third, 4 the second and the rest the first. Hairs 9 to 11 belong to the competition's bodies and get them in turn.
WASH_SHADES = family(("brown", CLASSIC, "#96512f"), ("blonde", CLASSIC, "#f0c064"), ("black", CLASSIC, "#352e3b"))
OWN_HAIRS = family(
    ("puffs", CLASSIC, "#352e3b"), ("flicked lob", CLASSIC, "#96512f"), ("glamour bob", CLASSIC, "#352e3b"),
    ("long waves", CLASSIC, "#f0c064"), ("box braids", CLASSIC, "#3d2f35"), ("two plaits", CLASSIC, "#c4602f"),
    ("pixie", CLASSIC, "#a5683a"), ("sleek fringe", CLASSIC, "#352e3b"), ("long waves", CLASSIC, "#96512f"),
    ("flicked lob", CLASSIC, "#f0c064"), ("cloud of curls", CLASSIC, "#352e3b"), ("cloud of curls", CLASSIC, "#7a432b"),
    ("side braid", CLASSIC, "#68392a"), ("high ponytail", CLASSIC, "#b07340"), ("ringlets", CLASSIC, "#a4472a"),
)
# The first is the plain slip in which the designer measures her.
OWN_DRESSES = family(
    ("plain slip", CLASSIC, PEARL), ("sundress", CLASSIC, LEMON, WHITE), ("sailor dress", CLASSIC, WHITE, SAPPHIRE),
    ("collared shift", CLASSIC, RUBY, WHITE), ("gingham frock", CLASSIC, PINK, WHITE),
    ("wrap dress", CLASSIC, "#f58a3c", AQUA),
    ("dungaree dress", CLASSIC, "#6c9bd9", LEMON), ("tee and jeans", CLASSIC, CORAL, "#5b86c9"),
    ("cardigan and pleats", CLASSIC, LILAC, PLUM), ("tiered maxi", CLASSIC, "#4fc3a5", WHITE),
    ("tunic and leggings", CLASSIC, ROSE, GOLD), ("tennis dress", CLASSIC, SKY, WHITE),
    ("dotted blouse and skirt", CLASSIC, EMERALD, IVORY), ("dressing gown", CLASSIC, BLUSH, ROSE),
)
OWN_SHOES = family(
    ("flats", CLASSIC, PINK), ("sandals", CLASSIC, GOLD), ("trainers", CLASSIC, WHITE, CORAL),
    ("strap shoes", CLASSIC, RUBY), ("ankle boots", CLASSIC, "#a8683f"), ("strap shoes", CLASSIC, MIDNIGHT),
)


class Person(NamedTuple):
    """How someone arrives: numbers in SKINS, OWN_HAIRS, EYES, OWN_LIPS, OWN_DRESSES and OWN_SHOES."""

    name: str
    skin: int
    hair: int
    eye: int
    lip: int
    dress: int
    shoe: int


CUSTOMERS = [
    Person("Amara", 3, 1, 1, 3, 2, 2), Person("Clara", 1, 2, 2, 1, 3, 6), Person("Mei", 5, 3, 1, 5, 4, 4),
    Person("Elsie", 1, 4, 2, 1, 5, 1), Person("Zuri", 3, 5, 5, 3, 6, 2), Person("Rowan", 4, 6, 3, 4, 7, 5),
    Person("Noor", 2, 7, 3, 2, 8, 3), Person("Hana", 5, 8, 4, 5, 9, 6), Person("Imani", 6, 12, 5, 6, 10, 2),
    Person("Priya", 6, 13, 1, 6, 11, 1), Person("Lucia", 2, 14, 5, 2, 12, 3), Person("Maeve", 4, 15, 2, 4, 13, 5),
]
# Only skin and hair tell the three apart in the game; the rest comes from the first.
COMPETITORS = [Person(name, n, n + 8, 1, 2, 14, 1) for n, name in enumerate(("Ivy", "Sol", "Nia"), 1)]
