"""A whole doll as one drawing, for pictures that show her outside the game's own doll.

    bride = figure.whole(items.CUSTOMERS[0], **figure.hair_parts("ringlets", "#f0c064"), **figure.made_up(),
                         **figure.jewels(tiara=2), **figure.bridal(dress=33, veil=1, bouquet=1))
    pack.picture("bride.png", 440, 740, bride, view=geometry.VEIL.box)

Each keyword is a part's name in geometry.PARTS with its drawing, which replaces what she would arrive in.
"""

import items
from lib.svg import flip, join
from wardrobe import bouquets, gloves as glove_pairs, gowns, shoes as shoe_pairs, veils

from . import body, earrings, everyday, face, geometry, hair, necklaces, tiaras


def hair_parts(style, colour):
    return dict(zip(("modelBackHair", "modelHair"), hair.draw(style, colour)))


def made_up(shadow=1, lipstick=1):
    """Full make-up, by item numbers."""
    return {"modelBlusher": face.blusher(), "modelLiner": face.liner(), "modelLash": face.mascara(),
            "modelShadow": face.shadow(items.SHADOWS[shadow - 1]),
            "modelLip": face.lipstick(items.LIPSTICKS[lipstick - 1])}


def jewels(earring=1, necklace=1, tiara=1):
    """Jewellery by item numbers; 1 is none."""
    one = earrings.worn(items.EARRINGS[earring - 1])
    return {"modelEarrings": one, "modelEarrings_01": flip(one),
            "modelNecklace": necklaces.draw(items.NECKLACES[necklace - 1]),
            "modelTiara": tiaras.draw(items.TIARAS[tiara - 1])}


def bridal(dress=1, shoes=2, veil=None, gloves=1, bouquet=None):
    """A wedding outfit by item numbers. Gloves 1 are none."""
    gown = gowns.draw(items.DRESSES[dress - 1])
    lower, upper = glove_pairs.draw(items.GLOVES[gloves - 1])
    return {"modelDress": gown.front, "modelDress_s": gown.back, "modelDress_01": gown.over,
            "modelShoe": shoe_pairs.draw(items.SHOES[shoes - 1]), "modelGloves": lower, "modelGloves_s": upper,
            "modelVeil": veil and veils.draw(items.VEILS[veil - 1]),
            "modelFlower": bouquet and bouquets.draw(items.FLOWERS[bouquet - 1])}


def _head_parts(person):
    own = items.OWN_HAIRS[person.hair - 1]
    return (hair_parts(own.name, own.colour) | {"modelEye": face.eyes(items.EYES[person.eye - 1]),
                                                "modelLashDefault": face.own_lashes(),
                                                "modelLip": face.own_lips(items.OWN_LIPS[person.lip - 1])})


def _stacked(picture, parts):
    layers = [(0, picture), *((geometry.PARTS[name][1], drawing) for name, drawing in parts.items())]
    return join(drawing for _, drawing in sorted(layers, key=lambda layer: layer[0]))


def half(person, **parts):
    """An items.Person down to the ribs, in her satin wrap. geometry.HAIR.box holds all of her."""
    return _stacked(body.half(items.SKINS[person.skin - 1]), _head_parts(person) | parts)


def whole(person, **parts):
    """An items.Person from head to toe. geometry.VEIL.box holds all of her."""
    skin = items.SKINS[person.skin - 1]
    own = {"modeArmlWhole": body.forearms(skin), "modelDress": everyday.dress(items.OWN_DRESSES[person.dress - 1]),
           "modelShoe": everyday.shoes(items.OWN_SHOES[person.shoe - 1])}
    return _stacked(body.whole(skin), _head_parts(person) | own | parts)
