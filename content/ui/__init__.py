"""The interface kit that every screen is made from, and the shared pictures that code names.

pieces.py has ready layout nodes and labels.py the text styles; widgets.py, icons.py, glyphs.py and room.py draw.
"""


def build(pack):
    # Imported here so that a change to these does not rebuild every folder that uses the kit.
    from . import loading, named

    named.build(pack)
    loading.build(pack)
