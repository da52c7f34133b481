"""Where things are in the spa. Whatever lies on the customer is given in doll units (doll/geometry.py)."""

from doll.geometry import Canvas

SCALE = 1.8  # points to a doll unit
EYES = (590, 392)  # the point between her eyes, in the layout
TRAY = (1040, 175)

CUSTOMER = Canvas(-160, -200, 320, 420, SCALE)
FACE = Canvas(-110, -120, 220, 250, SCALE)  # every film, lotion and complaint
TOWEL = Canvas(-130, -120, 260, 330, SCALE)  # also where a towel or a bottle counts as dropped on her

# The ice waits on her while the spots show, so no ring lies on a spot: the rings keep to forehead, temples, nose and
# outer cheeks, the spots to the gaps between them. The fourth spot, the ring beside it and the stone below lie close
# enough for one hint to lead a finger to each.
ICE = ((-50, -60), (0, -72), (50, -60), (-86, -24), (86, -24), (0, 30), (-68, 48), (68, 48))
STONES = ((-50, -58), (0, -72), (50, -58), (-58, 60), (58, 60))
SPOTS = ((0, -24), (-32, 64), (-44, 92), (32, 64), (4, 106))
POURED_AT = (8, -64)


def file(name):
    return f"game/p003_spa/{name}.png"


def on_screen(x, y):
    """A doll point in the layout."""
    return EYES[0] + x * SCALE, EYES[1] - y * SCALE


def middle_of(canvas):
    return canvas.x + canvas.width / 2, canvas.y + canvas.height / 2
