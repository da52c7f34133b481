"""Writes the game's configuration tables."""

from xml.sax.saxutils import quoteattr


def write(pack, name, rows, folder=""):
    """Adds "configXml/<name>.xml" from {key: {column: value}}; a language's own copy goes in its `folder`."""
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<XML_TABLE>"]
    for key, columns in rows.items():
        cells = " ".join(f"{column}={quoteattr(str(value))}" for column, value in {"Key": key, **columns}.items())
        lines.append(f"  <Row {cells}/>")
    return pack.text(f"{folder}configXml/{name}.xml", "\n".join([*lines, "</XML_TABLE>", ""]))
