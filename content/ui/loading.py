"""The satin curtain that falls between screens."""

from lib import layout, motifs, particles, paths
from lib.layout import Layout, mid, sprite
from lib.palette import BLUSH, GOLD, LILAC, PINK, ROSE, WHITE, darker, lighter
from lib.paths import ellipse, rect
from lib.svg import at, fill, glow, ground_shadow, join, linear, metal, mirror, radial, shape, soft, stroke

from . import icons, room, widgets

_WIDTH, _HEIGHT = 2000, room.HEIGHT


def build(pack):
    curtain = pack.picture("game/ui/loading/curtain.png", _WIDTH, _HEIGHT, _curtain())
    cameo = pack.picture("game/ui/loading/cameo.png", 560, 660, _cameo(), centred=True)
    twinkles = particles.write(pack, "particles/loading.plist", particles.twinkle(area=(1300, 560), burst=12, rate=26))
    pack.layout("game/json/loading.json", Layout(
        sprite("curtain", curtain), sprite("cameo", cameo, mid(0, -6)), layout.particles("twinkles", twinkles),
        size=(_WIDTH, _HEIGHT)))


def _curtain():
    cloth, hem = rect(0, 0, _WIDTH, _HEIGHT), _HEIGHT - 46
    hearts = (motifs.heart(x, y, 9 + 8 * chance, BLUSH, 50 * chance - 25) if chance > 0.55
              else motifs.sparkle(x, y, 8 + 18 * chance)
              for x, y, chance in motifs.scatter((20, 120, _WIDTH - 40, hem - 190), 70))
    return join(fill(cloth, room.pleats(PINK, 22)),
                fill(cloth, linear((ROSE, 0.4), (0.35, PINK, 0.3), (0.7, PINK, 0.3), (ROSE, 0.35))),
                glow(_WIDTH / 2, 390, 620, 420, opacity=0.7), hearts,
                fill(rect(0, hem, _WIDTH, 46), room.pleats(ROSE, 44)),
                motifs.lace(f"M0 {hem + 4}H{_WIDTH}", 25),
                shape(rect(-5, hem - 8, _WIDTH + 10, 13), GOLD, paint=metal(GOLD), gloss=0),
                room.swags(ROSE, _WIDTH, 250, 66))


def _gown():
    """A wedding dress on its hanger, about 400 high."""
    line = darker(LILAC, 0.08)

    def tier(width, bottom, count):
        side = f"M-27-62C{-width * 0.7} -44 {-width * 0.92} {bottom * 0.5 - 20} {-width} {bottom}"
        rim = f"M{-width} {bottom}Q0 {bottom + 44} {width} {bottom}"
        folds = (stroke(f"M{x * 0.15} -56Q{x * 0.85} {y * 0.3 - 20} {x} {y}", line, 1.4, 0.45)
                 for x, y, _ in paths.along(rim, count + 1)[1:-1])
        d = paths.joined(side, paths.scallops(rim, count, 11), paths.backwards(paths.flipped(side)))
        return join(shape(d, WHITE, folds, paint=linear(WHITE, (0.6, "#fff6fa"), "#ecd9f0"), edge=line, shadow=4),
                    (motifs.rose(x, y, 9, PINK) for x, y, _ in paths.along(rim, count + 1)[1:-1]))

    top = paths.symmetric("M0-126C10-146 40-146 42-122C42-98 30-84 27-58H0")
    hanger = "M-62-148Q-24-160 0-174Q24-160 62-148M0-174V-184C20-190 12-210 0-208Q-10-207-11-198"
    return join(ground_shadow(0, 188, 140, 14), stroke(hanger, darker(GOLD, 0.34), 9), stroke(hanger, GOLD, 6),
                tier(146, 156, 7), tier(116, 84, 6), tier(82, 12, 5), mirror(stroke("M32-136L38-157", WHITE, 6)),
                shape(top, WHITE, mirror(stroke("M22-134Q24-98 13-60", line, 1.4, 0.5)), edge=line),
                mirror(motifs.pearls("M0-124C10-144 38-144 41-124", 3.6)),
                shape(rect(-30, -70, 60, 15, 6), ROSE, gloss=0),
                motifs.bow(0, -62, 34, ROSE), motifs.bow(0, -176, 18, PINK))


def _cameo():
    oval = ellipse(0, 0, 205, 252)
    inside = join(fill(oval, radial(lighter(LILAC, 0.7), lighter(LILAC, 0.1), radius=0.62)),
                  widgets.burst(560, WHITE, 18),
                  at(0, 8, _gown()), motifs.sparkles((-170, -190, 340, 240), 7, 15, seed=4))
    stem = paths.along("M0 256C110 256 205 150 207 10", 7)
    garland = join((motifs.leaf(x, y, 62 - 3 * i, heading + turn) for i, (x, y, heading) in enumerate(stem)
                    for turn in (50, 135)),
                   (motifs.rose(x, y, 36 - 3 * i, (ROSE, "#fff3f6", PINK)[i % 3], 37 * i)
                    for i, (x, y, _) in reversed(list(enumerate(stem)))))
    return join(soft(oval, WHITE, 14, 0.8, 60), motifs.lace(paths.backwards(ellipse(0, 0, 212, 259)), 19),
                room.gilt_frame(oval, inside),
                mirror(garland), motifs.bow(0, 258, 52, ROSE), at(0, -272, icons.tiara(), scale=1.05))
