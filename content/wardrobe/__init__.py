"""What dress-up and the designer offer: gowns, shoes, veils, gloves, bouquets and the parts of a design.

All of it is drawn in doll units (doll/geometry.py). `doll.figure.bridal` puts it on a bride; form.py has the dress
form, with the places that the designer's layout must give a design's parts.
"""


def build(pack):
    from . import pictures  # Here, so that a folder which imports only the form is not redrawn with every gown.

    pictures.add_gowns(pack)
    pictures.add_accessories(pack)
    pictures.add_designs(pack)
