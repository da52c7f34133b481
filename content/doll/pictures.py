"""The doll's files: where each picture goes, and the layout that stacks them."""

import items
from lib.layout import Layout, sprite
from lib.svg import flip

from . import body, coverage, earrings, everyday, face, geometry as g, hair, necklaces, thumbnails, tiaras

_SALON, _TABLE, _FITTING = "game/p004_hair/", "game/p006_makeup/", "game/p007_dressup/"

# What the layout shows before the game has dressed her. Strokes reveal these very pictures of blusher, liner and lashes.
_FIRST_PICTURES = {
    "modelBackHair": _FITTING + "model/hiar01/009_s.png", "modelHair": _FITTING + "model/hiar01/009.png",
    "modelDrawnBackHair": _SALON + "hairColor/hairColor/hair001_001_s.png",
    "modelDrawnHair": _SALON + "hairColor/hairColor/hair001_001.png",
    "modelEye": _TABLE + "eye/eye/eye01.png", "modelLip": _TABLE + "lip/001.png",
    "modelShadow": _TABLE + "shadow/shadow/shadow01.png",
    "modelBlusher": _TABLE + "model/blusher.png", "modelLiner": _TABLE + "model/liner.png",
    "modelLash": _TABLE + "model/lash.png",
    "modelLashDefault": _TABLE + "model/lashDefault.png", "modelNecklace": _TABLE + "necklace/necklace/necklace001.png",
    "modelEarrings": _TABLE + "earrings/earrings/earrings001.png",
    "modelEarrings_01": _TABLE + "earrings/earrings/earrings001_s.png",
}
_FIRST_WHOLE_PICTURES = {
    "modeArmlWhole": _FITTING + "model/001_01.png", "modelDress": _FITTING + "model/dress01/001.png",
    "modelShoe": _FITTING + "model/shoe01/001.png", "modelTiara": _FITTING + "tiara/tiara/001.png",
}


def add_bodies(pack):
    for skin in items.SKINS:
        g.HALF_BODY.picture(pack, f"{_TABLE}model/{skin.number:03}.png", body.half(skin))
        g.WHOLE_BODY.picture(pack, f"{_FITTING}model/{skin.number:03}.png", body.whole(skin))
        g.ARMS.picture(pack, f"{_FITTING}model/{skin.number:03}_01.png", body.forearms(skin))
    for item in items.OWN_DRESSES:
        g.GOWN.picture(pack, f"{_FITTING}model/dress01/{item.number:03}.png", everyday.dress(item))
    for item in items.OWN_SHOES:
        g.SHOES.picture(pack, f"{_FITTING}model/shoe01/{item.number:03}.png", everyday.shoes(item))


def _add_plain_hair(pack, stem, item):
    back, front = hair.draw(item.name, item.colour)
    g.HAIR.picture(pack, stem + ".png", front)
    g.HAIR.picture(pack, stem + "_s.png", back)
    return back, front


def add_hair(pack):
    for item in items.OWN_HAIRS:
        _add_plain_hair(pack, f"{_FITTING}model/hiar01/{item.number:03}", item)
    for style in items.HAIR_STYLES:
        drawn = _add_plain_hair(pack, f"{_SALON}hair/hair/hair{style.number:03}", style)
        thumbnails.hair(pack, f"{_SALON}hair/hairthum/hairthum{style.number:03}.png", *drawn)
        # The salon never paints the first colour, but rivals in the competition wear it.
        for dye in items.HAIR_COLOURS[style.number]:
            numbers = f"{style.number:03}_{dye.number:03}"
            back, front = hair.draw(style.name, dye.colour)
            coverage.picture(pack, f"{_SALON}hairColor/hairColor/hair{numbers}.png", coverage.FRONT_HAIR, front)
            coverage.picture(pack, f"{_SALON}hairColor/hairColor/hair{numbers}_s.png", coverage.BACK_HAIR, back)
            thumbnails.hair(pack, f"{_SALON}hairColor/colorThum/hairthum{numbers}.png", back, front, rinse=dye.none)


def add_faces(pack):
    for item in items.EYES:
        g.EYES.picture(pack, f"{_TABLE}eye/eye/eye{item.number:02}.png", face.eyes(item))
    g.MAKE_UP.picture(pack, _FIRST_PICTURES["modelLashDefault"], face.own_lashes())
    paints = {_FIRST_PICTURES["modelBlusher"]: face.blusher(), _FIRST_PICTURES["modelLiner"]: face.liner(),
              _FIRST_PICTURES["modelLash"]: face.mascara()}
    paints |= {f"{_TABLE}lip/{item.number:03}.png": face.own_lips(item) for item in items.OWN_LIPS}
    paints |= {f"{_TABLE}lip/lip/lip{item.number:02}.png": face.lipstick(item) for item in items.LIPSTICKS}
    paints |= {f"{_TABLE}shadow/shadow/shadow{item.number:02}.png": face.shadow(item) for item in items.SHADOWS}
    for path, drawing in paints.items():
        coverage.picture(pack, path, coverage.MAKE_UP, drawing)


def add_jewels(pack):
    for item in items.EARRINGS:
        g.EARRING.picture(pack, f"{_TABLE}earrings/earrings/earrings{item.number:03}.png", earrings.draw(item))
        g.EARRING.picture(pack, f"{_TABLE}earrings/earrings/earrings{item.number:03}_s.png", flip(earrings.draw(item)))
        thumbnails.earring(pack, f"{_TABLE}earrings/earringsThum/earringsThum{item.number:03}.png", item)
    for item in items.NECKLACES:
        g.NECKLACE.picture(pack, f"{_TABLE}necklace/necklace/necklace{item.number:03}.png", necklaces.draw(item))
        thumbnails.necklace(pack, f"{_TABLE}necklace/necklaceThumb/necklaceThum{item.number:03}.png", item)
    for item in items.TIARAS:
        g.TIARA.picture(pack, f"{_FITTING}tiara/tiara/{item.number:03}.png", tiaras.draw(item))
        thumbnails.tiara(pack, f"{_FITTING}tiara/tiaraThumb/{item.number:03}.png", item)


def _part(name, picture, on):
    """A part's sprite on the body whose canvas is `on`."""
    canvas = g.PARTS[name][0]
    scale = on.scale / canvas.scale
    if canvas is not g.EARRING:
        return sprite(name, picture, on.point(canvas.x + canvas.width / 2, canvas.y + canvas.height / 2), scale=scale)
    x, y = g.EAR_LOBE
    hook = tuple(place / side for place, side in zip(canvas.point(0, 0), canvas.size))
    return sprite(name, picture, on.point(x if name == "modelEarrings" else -x, y), anchor=hook, scale=scale)


def add_layout(pack):
    """Parts that she arrives without start as blank pictures of their canvases."""
    first = _FIRST_PICTURES | _FIRST_WHOLE_PICTURES
    first |= {name: canvas.picture(pack, f"{_FITTING}model/blank/{name}.png")
              for name, (canvas, _) in g.PARTS.items() if name not in first}
    half = [_part(name, first[name], g.HALF_BODY) for name in g.PARTS if name in _FIRST_PICTURES]
    whole = [_part(name, first[name], g.WHOLE_BODY) for name in g.PARTS]
    pack.layout("game/json/modelLayer.json",
                Layout(sprite("modelHalf", _TABLE + "model/001.png", (400, 300), half),
                       sprite("modelWhole", _FITTING + "model/001.png", (960, 300), whole)))
