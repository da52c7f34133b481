"""Where each picture goes."""

import items
from doll import geometry as g

from . import bouquets, designs, form, gloves, gowns, shoes, thumbnails, veils

_FITTING, _STUDIO = "game/p007_dressup/", "game/p008_diy/"


def add_gowns(pack):
    """Every gown has all three pictures, blank or not, so that none can be left over from the gown before."""
    for item in items.DRESSES:
        gown = gowns.draw(item)
        for suffix, drawing in (("", gown.front), ("_s", gown.back), ("_01", gown.over)):
            g.GOWN.picture(pack, f"{_FITTING}dress/dress/{item.number:03}{suffix}.png", drawing)
        thumbnails.gown(pack, f"{_FITTING}dress/dressthum/{item.number:03}.png", gown)


def add_accessories(pack):
    for item in items.SHOES:
        g.SHOES.picture(pack, f"{_FITTING}shoe/shoe/{item.number:03}.png", shoes.draw(item))
        thumbnails.shoe(pack, f"{_FITTING}shoe/shoeThumb/{item.number:03}.png", item)
    for item in items.VEILS:
        g.VEIL.picture(pack, f"{_FITTING}mantilla/mantilla/{item.number:03}.png", veils.draw(item))
        thumbnails.veil(pack, f"{_FITTING}mantilla/mantillathum/{item.number:03}.png", item)
    for item in items.GLOVES:
        for suffix, drawing in zip(("", "_s"), gloves.draw(item)):
            g.ARMS.picture(pack, f"{_FITTING}mitten/mitten/{item.number:03}{suffix}.png", drawing)
        thumbnails.glove(pack, f"{_FITTING}mitten/mittenthum/{item.number:03}.png", item)
    for item in items.FLOWERS:
        g.BOUQUET.picture(pack, f"{_FITTING}flower/flower/{item.number:03}.png", bouquets.draw(item))
        thumbnails.bouquet(pack, f"{_FITTING}flower/flowerThumb/{item.number:03}.png", item)
        thumbnails.bouquet(pack, f"{_FITTING}flower/flowerThumb/{item.number:03}_s.png", item, chosen=True)


def add_designs(pack):
    form.CANVAS.picture(pack, form.PICTURE, form.halo(), form.dressed())
    thumbnails.new_design(pack, f"{_FITTING}diy/dressthum/001.png")
    for folder, cuts, names in (("coat", items.DESIGN_BODICES, ["modelDIYCoat"]),
                                ("dress", items.DESIGN_SKIRTS, ["modelDIYDress"]),
                                ("dressDr", items.DESIGN_DRAPES, ["modelDIYDressDrUp", "modelDIYDressDrDown"])):
        for cut in cuts:
            # A cut is shown in the first colour, which is the one that choosing it puts on the form.
            thumbnails.style(pack, f"{_STUDIO}{folder}/thum/{cut.number:03}.png", cut, items.DESIGN_COLOURS[0])
            for colour in items.DESIGN_COLOURS:
                file, drawn = f"{cut.number:03}_{colour.number:02}.png", designs.draw(cut, colour)
                for name, drawing in zip(names, [drawn] if isinstance(drawn, str) else drawn):
                    g.PARTS[name][0].picture(pack, form.FOLDERS[name] + file, drawing)
                thumbnails.colour(pack, f"{_STUDIO}{folder}/thumColor/{file}", cut, colour)
