"""Levels, what a finished task pays, what a replay costs, full marks, and the order of the spa's treatments."""

from .tools import DRESS_SCORE, PLAIN_SCORE

TOP_LEVEL = 50
_TASK_GOLD = (0, 70, 120, 160)  # By the stars of the whole task. Without a star the shop pays nothing.
_TASK_EXPERIENCE = (0, 40, 70, 100)
_REPLAY_PRICE = 20
_MATCH_REPLAY_PRICES = (10, 20, 30)

# What a complete look of free items scores when no style is asked for. Full marks lie a little below it.
_PLAIN_LOOKS = {"spa": PLAIN_SCORE, "hair": 2 * PLAIN_SCORE, "nail": 4 * PLAIN_SCORE, "makeup": 8 * PLAIN_SCORE,
                "dressup": DRESS_SCORE + 5 * PLAIN_SCORE}
_FULL_MARKS_SHARE = 0.95

# The first is every run's first treatment, so it is the gentlest.
_SPA_SEQUENCES = (
    "towel needle pimpleOil attar milk",
    "towel oil clean attar milk",
    "towel ice needle pimpleOil milk",
    "oil clean stone attar milk",
    "needle pimpleOil oil clean milk",
    "needle pimpleOil stone attar milk",
)


def level_rows():
    def experience(level):
        return 50 + 10 * level if level < TOP_LEVEL else 99999  # There is nothing above the top to rise to.

    return {f"level{level:03}": {"expCount": experience(level), "goldCount": 25 + 5 * level}
            for level in range(1, TOP_LEVEL + 1)}


def game_rows():
    def row(replay=0, gold=(0,) * 4, experience=(0,) * 4, full=0):
        return ({"playAgainGold": replay} | {f"addGoldWithStar{stars:03}": amount for stars, amount in enumerate(gold)}
                | {f"addExpWithStar{stars:03}": amount for stars, amount in enumerate(experience)}
                | {"matchFullScore": full})

    return ({game: row(_REPLAY_PRICE, full=int(look * _FULL_MARKS_SHARE)) for game, look in _PLAIN_LOOKS.items()}
            | {"allTaskGame": row(gold=_TASK_GOLD, experience=_TASK_EXPERIENCE)}
            | {f"match{number:03}": row(price) for number, price in enumerate(_MATCH_REPLAY_PRICES, 1)})


def spa_rows():
    return {f"spa{number:03}": {"spaSequence": "#".join(names.split())}
            for number, names in enumerate(_SPA_SEQUENCES, 1)}
