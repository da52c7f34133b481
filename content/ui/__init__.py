"""The interface kit that every screen is made from, and the shared pictures that code names.

pieces.py has ready layout nodes, labels.py the text styles and effects.py the shared particles; widgets.py, icons.py,
glyphs.py and room.py draw.
"""


def build(pack):
    # Imported here so that a change to these does not rebuild every folder that uses the kit.
    from . import effects, loading, named

    named.build(pack)
    effects.build(pack)
    loading.build(pack)
