"""The hand of the nail salon and all that it can wear: nail shapes, polishes, decorations and rings.

Start from geometry.py to lay out something on or beside it.
"""


def build(pack):
    from . import pictures  # Here, so that a folder which imports only the geometry is not redrawn with every ring.

    pictures.add_hands(pack)
    pictures.add_nails(pack)
    pictures.add_rings(pack)
