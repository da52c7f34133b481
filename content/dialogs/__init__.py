"""The standard dialogs: the frame round a snapshot, the info dialog, and the age and gender questions."""

from . import info, snapshot, surveys


def build(pack):
    info.build(pack)
    snapshot.build(pack)
    surveys.build(pack)
