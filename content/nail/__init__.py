"""The nail salon: the hand, all that it can wear (nail shapes, polishes, decorations and rings), and the tools.

Start from geometry.py to lay out something on or beside it.
"""


def build(pack):
    # Here, so that a folder which imports only the geometry is not redrawn with every ring.
    from . import pictures, salon

    pictures.add_hands(pack)
    pictures.add_nails(pack)
    pictures.add_rings(pack)
    salon.add_salon(pack)
