"""The sounds of things: water, air, cloth, metal and hands."""

from random import uniform

from .synth import band, dull, endless, fluttering, mix, noise, scatter, shaped, struck, tone, wrapped


def hiss(seconds, hertz, sharpness=1):
    """Noise about one frequency, without the harsh top of plain noise."""
    return dull(band(band(noise(seconds), hertz, sharpness), hertz, 0.5), 7000)


def click(hertz, seconds=0.02):
    return struck(hiss(seconds, hertz, 3), attack=0.0005)


def knock(hertz, seconds=0.09):
    """Wood or stone: a short note, a clashing overtone and the blow itself."""
    return mix((0, 1, struck(tone(seconds, hertz))), (0, 0.35, struck(tone(seconds / 2, hertz * 2.4))),
               (0, 0.3, click(hertz * 3, 0.012)))


def clink(hertz, seconds=0.25):
    """Small metal or glass, whose overtones are no multiples of its note."""
    return mix(*((0, level, struck(tone(seconds * share, hertz * ratio), attack=0.001))
                 for ratio, level, share in ((1, 1, 1), (1.51, 0.5, 0.8), (2.32, 0.3, 0.5), (2.96, 0.12, 0.3))))


def bubble(hertz, seconds=0.06):
    """A bubble's note rises as it nears the surface."""
    return struck(tone(seconds, (hertz, hertz * 1.35, hertz * 2.1)))


def bubbles(seconds, number, lowest, highest):
    return scatter(seconds, number, lambda: bubble(uniform(lowest, highest), uniform(0.025, 0.07)))


def crackle(seconds, number, lowest=2000, highest=5000):
    return scatter(seconds, number, lambda: click(uniform(lowest, highest), 0.008))


def whoosh(seconds, *hertz):
    return shaped(hiss(seconds, hertz, 2), 0, 0.3, 1, 0.7, 0.2, 0)


def stroke(seconds, *hertz):
    """Bristles or cloth, drawn once over something."""
    return shaped(hiss(seconds, hertz, 0.9), 0, 0.8, 1, 0.6, 0.2, 0)


def spray(seconds):
    return mix((0, 0.4, click(1500)), (0.01, 1, shaped(hiss(seconds, (5200, 4200), 1.2), 0, 1, 0.9, 0.7, 0.45, 0.2, 0)))


def splash(seconds):
    return mix((0, 0.7, struck(hiss(seconds, (2400, 900), 0.7), attack=0.03)),
               (0.02, 1, shaped(bubbles(seconds * 0.8, 22, 450, 1400), 1, 0.8, 0.2)))


def lather(seconds, hertz):
    """A hand going to and fro in foam."""
    half = seconds / 2
    return mix((0, 0.8, stroke(half, hertz, hertz * 1.6)), (half * 0.9, 0.65, stroke(half, hertz * 1.5, hertz * 0.9)),
               (0.02, 0.6, bubbles(seconds * 0.8, 12, hertz * 0.5, hertz * 1.3)), (0, 0.3, crackle(seconds * 0.9, 30)))


def snip():
    """Blades slide, meet and ring."""
    return mix((0, 0.3, shaped(hiss(0.04, (2500, 4500), 3), 0, 1)), (0.04, 1, click(3200, 0.04)),
               (0.04, 0.5, clink(3100, 0.09)), (0.04, 0.6, knock(900, 0.04)), (0.12, 0.35, click(2200, 0.03)))


def comb(seconds):
    teeth = fluttering(hiss(seconds, (2200, 3600), 1.6), (55, 85), 0.85)
    return shaped(teeth, 0, 1, 0.9, 0.7, 0)


def squirt():
    return mix((0, 0.7, shaped(fluttering(hiss(0.2, (600, 1700), 4), 45), 0, 1, 0.8, 0)),
               (0.15, 1, bubbles(0.2, 5, 300, 700)))


def tape_measure():
    """The tape runs out faster and faster, and locks."""
    return mix((0, 1, shaped(fluttering(hiss(0.45, (1300, 2600), 3), (22, 48)), 0.3, 1, 1, 0.6)),
               (0.46, 0.9, knock(880)))


def alarm_clock():
    """A hammer between two bells."""
    return mix(*((0.06 * hit, 1, clink((1319, 1568)[hit % 2], 0.4)) for hit in range(10)))


def shutter():
    return mix((0, 1, click(2600, 0.04)), (0, 0.6, knock(520, 0.05)), (0.02, 0.2, hiss(0.07, 3000)),
               (0.1, 0.9, click(1800, 0.06)), (0.1, 0.6, knock(380, 0.06)),
               (0.18, 0.2, shaped(fluttering(hiss(0.2, (1400, 1900), 4), 70), 0, 1, 1, 0)))


def coins(seconds, number):
    return scatter(seconds, number, lambda: clink(uniform(2100, 3300), 0.2))


def shower(seconds):
    """A loop of falling water."""
    rush = endless(mix((0, 1, hiss(seconds + 0.2, 3200, 0.6)), (0, 0.4, hiss(seconds + 0.2, 800, 0.7))), seconds)
    drops = mix((0, 1, bubbles(seconds, 60 * seconds, 800, 2400)), (0, 1, crackle(seconds, 90 * seconds)))
    return wrapped(mix((0, 1, rush), (0, 1.2, drops)), len(rush))


def dryer(seconds):
    """A loop of rushing air over a motor, whose notes fit the loop a whole number of times."""
    air = endless(mix((0, 1, hiss(seconds + 0.2, 850, 0.7)), (0, 0.4, hiss(seconds + 0.2, 2600))), seconds)
    return mix((0, 1, air), (0, 0.4, tone(seconds, 196, (1, 0.7, 0.4, 0.2))), (0, 0.05, tone(seconds, 1568)))


def applause(seconds):
    def clap():
        return struck(band(noise(uniform(0.03, 0.06)), uniform(900, 2300), 2.2), attack=0.0005)

    return shaped(dull(scatter(seconds, round(75 * seconds), clap), 5000), 0.2, 1, 1, 0.9, 0.6, 0.3, 0)


def firework():
    """A rocket whistles up, bursts far away and crackles down."""
    burst = mix((0, 1, struck(hiss(0.9, (420, 140), 0.7))), (0, 0.6, struck(tone(0.35, (130, 60)))),
                (0, 0.5, struck(hiss(0.15, 1500))))
    return mix((0, 0.15, shaped(hiss(0.4, (1300, 2700), 25), 0, 1, 0.8, 0.1)), (0.4, 1, burst),
               (0.55, 0.45, shaped(crackle(0.9, 60), 0.6, 1, 0.6, 0.1)))
