"""The three hosts that a player can choose for her shop. Her badge, her portrait and her figure in the hub all come
from here.

    pack.picture("host.png", 440, 740, shopkeepers.whole(shopkeepers.HOSTS[0]), view=geometry.VEIL.box)
"""

from typing import NamedTuple

import items
from doll import everyday, figure
from lib import motifs
from lib.palette import GOLD, LILAC, MINT, PINK, ROSE, VIOLET, darker, outline
from lib.svg import join, stroke


class Host(NamedTuple):
    number: int  # in the store, in file names and in her skin's name
    person: items.Person  # gives her skin, eyes and shoes
    colour: str  # of the frames around her
    hair: tuple  # a style and a shade
    outfit: tuple  # one of items.OWN_DRESSES by name, and its colours
    make_up: dict
    jewels: dict


HOSTS = (
    Host(1, items.Person("Posy", 1, 1, 2, 1, 1, 4), PINK, ("ballerina bun", "golden"),
         ("collared shift", ROSE, items.WHITE), dict(shadow=1, lipstick=1), dict(earring=2, tiara=7)),
    Host(2, items.Person("Jade", 5, 1, 1, 5, 1, 1), MINT, ("side braid", "black"),
         ("dotted blouse and skirt", items.EMERALD, items.IVORY), dict(shadow=7, lipstick=4), dict(earring=8, tiara=4)),
    Host(3, items.Person("Viola", 3, 1, 5, 3, 1, 6), LILAC, ("cloud of curls", "espresso"),
         ("cardigan and pleats", LILAC, VIOLET), dict(shadow=2, lipstick=2), dict(earring=6, tiara=12)),
)


def tape_measure():
    """Worn round her neck, it tells the host from her customers."""
    def end(d):
        return join(stroke(d, outline(GOLD), 17), stroke(d, items.LEMON, 13),
                    stroke(d, darker(GOLD, 0.45), 7, dash=(1.5, 9), stroke_linecap="butt"))

    return join(end("M-36 156C-52 200-46 280-50 372"), end("M36 156C54 200 44 260 52 336"),
                motifs.pearl(-50, 374, 6, GOLD), motifs.pearl(52, 338, 6, GOLD))


def parts(host):
    """What she wears, by the names of geometry.PARTS, for `figure.whole` or to animate one by one."""
    (style, shade), (outfit, *colours) = host.hair, host.outfit
    worn = figure.hair_parts(style, items.HAIR_SHADES[shade][1]) | figure.made_up(**host.make_up)
    worn |= figure.jewels(**host.jewels)
    worn |= {"modelDress": everyday.dress(items.Item(0, outfit, items.CLASSIC, tuple(colours))),
             "modelNecklace": tape_measure()}
    return worn


def whole(host):
    """From head to toe, in doll units."""
    return figure.whole(host.person, **parts(host))
