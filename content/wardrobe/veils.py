"""Veils. They hang behind her hair, so what tells them apart lies beside her head and arms."""

from doll import charms
from lib import motifs, paths
from lib.palette import LILAC, PINK, WHITE, darker, lighter, mix
from lib.svg import at, join, linear, mirror, stroke

from . import trims
from .cloth import lacework, woven
from .skirts import ARCHES, POINTS, SCALLOPS, WAVES, Skirt, steps

_FALL = Skirt((26, -166), (80, -155), (132, -116), (180, -20), (240, 220), (310, 560), (372, 900), (410, 1170), sag=0.1)
_CLOUD = Skirt((8, -192), (130, -176), (212, -80), (262, 60), (280, 220), sag=0.2)

# How far down the longer ones reach, for their thumbnails.
LENGTHS = {"cathedral": 1230, "night sky": 960, "wine cascade": 1180, "falling petals": 860, "long ribbons": 860}


def _tulle(colour, hem, *inside, surface=_FALL, trim=None, flutes=10, depth=18, cut=WAVES, sheer=0.72, **options):
    edging = trim and stroke(surface.outline(hem, None, flutes, depth, cut), trim, 18)
    return surface.layer(colour, *inside, edging, hem=hem, flutes=flutes, depth=depth, cut=cut, sheer=sheer, **options)


def _border(hem, surface=_FALL):
    """The path down one side, along the hem and up the other."""
    return paths.joined(surface.rib(-1, -150, hem), surface.row(hem), paths.backwards(surface.rib(1, -150, hem)),
                        closed=False)


def _beside(bottom, count, ornament):
    """`ornament(x, y, chance)` down both sides, where she does not hide it."""
    return mirror(ornament(*_FALL.point((0.86, 0.64)[i % 2] if y > 60 else 0.88, y), i * 0.37 % 1)
                  for i, y in enumerate(steps(-50, bottom, count)))


def _fingertip_tulle(white):
    return _tulle(white, 560, _beside(540, 12, trims.glitter("#d9c6f0", 13)), trim=white)


def _short_and_puffy(blush):
    return join(_tulle(colour, hem, surface=_CLOUD, trim=WHITE, flutes=9, depth=30, cut=SCALLOPS, sheer=0.8)
                for colour, hem in ((mix(blush, PINK), 190), (blush, 70), (lighter(blush), -50)))


def _falling_petals(white, pink):
    petal = charms.enamel("M0 20C-24 0-12-20-4-20L0-13L4-20C12-20 24 0 0 20Z", pink)
    blossom = motifs.blossom(0, 0, 26, pink)
    return (_tulle(white, 800, paint=linear(white, (0.4, white), lighter(pink, 0.3)))
            + _beside(770, 15, lambda x, y, chance: at(x, y, blossom if chance < 0.45 else petal, rotate=chance * 500)))


def _black_lace(jet):
    return (_tulle(jet, 460, woven(lacework(darker(jet), jet, 74)), depth=0, sheer=0.5)
            + motifs.lace(_border(460), 20, jet, lighter(jet)))


def _cathedral(white, silver):
    thread = darker(silver, 0.2)
    return (_tulle(white, 1164,
                   mirror(at(*_FALL.point(0.8, y), trims.flourish(0, 0, 84, thread)) for y in steps(180, 1130, 8)),
                   trim=thread, flutes=14, sheer=0.8))


def _little_hearts(pink, rose):
    return (_tulle(pink, 480, trim=rose, flutes=8, depth=40, cut=SCALLOPS, sheer=0.6)
            + _beside(470, 9, lambda x, y,
                      chance: motifs.heart(x, y, 17 + 10 * chance, rose if chance > 0.3 else WHITE, 30 * chance - 15)))


def _ivy_trails(mint, green):
    def trail(u, bottom):
        d = _FALL.curve((u + 0.04 * (i % 2), y) for i, y in enumerate(steps(-140, bottom, 9)))
        return (stroke(d, darker(green), 4) + charms.strung(d, int(bottom + 140) // 48, lambda i, x, y,
                                                            _: motifs.leaf(x, y, 48, 130 + i % 2 * 100,
                                                                           lighter(green, i % 3 * 0.15))))

    return _tulle(mint, 680, sheer=0.6) + mirror(trail(0.92, 760), trail(0.62, 520))


def _night_sky(midnight, gold):
    return (_tulle(midnight, 900, _FALL.strewn(-40, 880, 70, trims.glitter(radius=11)), trim=gold, sheer=0.88,
                   paint=linear(midnight, (0.5, midnight), "#7a56c4"))
            + _beside(860, 11, lambda x, y,
                      chance: charms.moon(x, y, 26, gold) if 0.7 < chance < 0.8 else motifs.star(x, y, 14 + 10 * chance,
                                                                                                 gold)))


def _scalloped_mantilla(ivory):
    thread = "#d2b183"
    return (_tulle(ivory, 660, stroke(_border(660), lacework(thread, size=52), 130), depth=0, sheer=0.8)
            + motifs.lace(_border(660), 27, ivory, thread))


def _long_ribbons(lilac, pink):
    streamers = (("M110-100C260 20 150 200 250 340S260 560 370 700", lilac),
                 ("M110-100C200 60 120 240 190 400S170 660 270 860", pink),
                 ("M120-110C280-60 230 120 320 220S330 380 400 450", pink))
    return mirror(trims.ribbon(d, colour, 34) for d, colour in streamers) + trims.great_bow(0, -104, 216, lilac, 0)


def _butterfly_wings(aqua, lilac):
    rim = darker(lilac, 0.25)
    upper = trims.wing("M20 280C60 80 240-90 376-70C420 40 340 240 220 290Z", aqua, lilac, rim,
                       "M30 280Q170 60 370-60M30 280Q240 150 380 70M30 280Q200 250 320 200",
                       "M280-48Q380-84 378 10Q366 170 250 264")
    lower = trims.wing("M20 290C160 270 320 320 324 430C320 520 250 560 256 640C150 580 60 440 20 290Z", lilac, aqua,
                       rim, "M30 296Q200 330 316 420M30 296Q160 420 250 600",
                       "M240 326Q340 390 296 484Q250 550 240 604")
    return mirror(at(0, 0, lower, upper, opacity=0.88))


def _wine_cascade(wine):
    tiers = [lambda u, level=level: level - 300 * abs(u) for level in (1120, 860, 600, 340)]
    return (join(_tulle(lighter(wine, 0.07 * i), hem, surface=_FALL.wider(0.035 * i), trim=darker(wine), flutes=12,
                        depth=34, sheer=0.82) for i, hem in enumerate(tiers))
            + mirror(trims.dark_rose(150, -90, 34, wine)))


def _three_tiers(white, gold):
    return join(_tulle(white, hem, surface=_FALL.wider(0.05 * i), trim=gold, flutes=8, depth=26)
                for i, hem in enumerate((720, 420, 150)))


def _rainbow_mist(*colours):
    return _tulle(WHITE, 700, _beside(660, 11, trims.glitter(radius=20)), flutes=8, depth=36, cut=SCALLOPS, sheer=0.85,
                  paint=linear(*colours, LILAC))


def _daisy_edge(yellow, white):
    return _tulle(yellow, 380, depth=0, sheer=0.8) + trims.on_path(_border(380), 29, trims.daisy(0, 0, 28, white))


def _pointed_cobweb(violet, silver):
    return _tulle(violet, 560, trims.cobweb(_FALL, silver, (0, 150, 300, 450, 600), 8), flutes=8, depth=110, cut=ARCHES,
                  sheer=0.78)


def _strings_of_pearls(sky, pearl):
    loops = join(motifs.pearls(_FALL.loop(0.3, 1, y, 70), 8.5, pearl) for y in (-10, 130, 270, 410))
    drops = join(motifs.gem(*_FALL.point(u, 672), 16, sky, "drop") for u in steps(0.1, 0.9, 5))
    return _tulle(sky, 570, flutes=10, depth=84, cut=POINTS) + mirror(loops, drops)


_VEILS = {
    "fingertip tulle": _fingertip_tulle, "short and puffy": _short_and_puffy, "falling petals": _falling_petals,
    "black lace": _black_lace, "cathedral": _cathedral, "little hearts": _little_hearts, "ivy trails": _ivy_trails,
    "night sky": _night_sky, "scalloped mantilla": _scalloped_mantilla, "long ribbons": _long_ribbons,
    "butterfly wings": _butterfly_wings, "wine cascade": _wine_cascade, "three tiers": _three_tiers,
    "rainbow mist": _rainbow_mist, "daisy edge": _daisy_edge, "pointed cobweb": _pointed_cobweb,
    "strings of pearls": _strings_of_pearls,
}


def draw(item):
    """One of items.VEILS."""
    return _VEILS[item.name](*item.colours)
