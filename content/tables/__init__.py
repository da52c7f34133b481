"""The configuration tables: tools and prices, wishes, rewards and texts. They are written only if the game is fair."""

from lib import table
from lib.pack import PackError

from . import competitions, customers, fairness, messages, progress, tasks, tools
from .languages import CHINESE, ENGLISH, KOREAN


def make():
    """{table name: {key: row}}, the language variants included."""
    return {
        "ToolInitCountAndBuyGold": tools.rows(),
        "ToolInitCountAndBuyGoldForMoreGerFree": tools.rows(),
        "PlayerTask": tasks.rows(),
        "SpaToolSequence": progress.spa_rows(),
        "LevelUpExpCount": progress.level_rows(),
        "MiniGameGoldAndExp": progress.game_rows(),
        "InitModelState": customers.rows(ENGLISH),
        "InitModelState_Chinese": customers.rows(CHINESE),
        "MatchMeassage": competitions.rows(ENGLISH),
        "MatchMeassage_Chinese": competitions.rows(CHINESE),
        "MessageTemplate": messages.rows(ENGLISH),
        "MessageTemplate_Korean": messages.rows(KOREAN),
        "MessageTemplate_Chinese": messages.rows(CHINESE),
    }


def build(pack):
    tables = make()
    if problems := fairness.problems(tables, pack.read("../src/**/*.cpp") | pack.read("../src/**/*.h")):
        raise PackError("\n  ".join(["the tables are unfair or incomplete:", *problems]))
    for name, rows in tables.items():
        table.write(pack, name, rows)

    # These two have no Korean file name of their own; a copy in the language's folder takes their place.
    table.write(pack, "InitModelState", customers.rows(KOREAN), folder="ko-kr/")
    table.write(pack, "MatchMeassage", competitions.rows(KOREAN), folder="ko-kr/")
