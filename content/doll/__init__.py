"""The customer doll: both bodies, her face, hair, jewellery and everyday clothes, and the layout that stacks them.

Start from geometry.py to draw something for her to wear, and from figure.py to put her in a picture.
"""


def build(pack):
    from . import pictures  # Here, so that a folder which imports only the geometry is not redrawn with every earring.

    pictures.add_bodies(pack)
    pictures.add_hair(pack)
    pictures.add_faces(pack)
    pictures.add_jewels(pack)
    pictures.add_layout(pack)
