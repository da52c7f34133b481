"""The music and the sound effects. Instruments are sampled; water, air and clicks are synthesised."""

from . import effects, tunes


def build(pack):
    for module, names in ((tunes, tunes.TUNES), (effects, effects.EFFECTS)):
        for name in names:
            pack.job(f"sound/{name}.mp3", module.record, name)
