"""The hair salon: its room, the heads of the wash, its tools and its layout. Styles and colours are the doll's."""

from . import effects, screen


def build(pack):
    effects.build(pack)
    screen.build(pack)
