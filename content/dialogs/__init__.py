"""The standard dialogs: the frame round a snapshot, and the age and gender questions."""

from . import snapshot, surveys


def build(pack):
    snapshot.build(pack)
    surveys.build(pack)
