"""The age keypads and the gender question. The game sets no text in them, so each language has its own copy."""

from lib.layout import label, mid, share
from lib.palette import BLUE, GOLD, INK, LILAC, MINT, PEACH, PINK, ROSE, darker
from ui import labels, pieces

from . import children

# Language folder -> age question, gender question, "girl", "boy".
TEXTS = {
    "": ("How old are you?", "Who is playing?", "A girl", "A boy"),
    "ko-kr/": ("몇 살이에요?", "누가 놀고 있나요?", "여자아이", "남자아이"),
}


def digit_key(pack, digit, colours):
    row, column = divmod((digit - 1) % 10, 5)
    colour = colours[(row * 2 + column) % len(colours)]
    return pieces.round_button(pack, f"number_{digit}", None, mid(122 * (column - 2), -20 - 114 * row),
                               labels.bright(f"digit{digit}", str(digit), mid(0, 4), colour, 54), colour=colour, size=112)


def age_survey(pack, question, child, colour, title_colour, key_colours):
    return pieces.dialog(
        pack, (820, 684),
        pieces.ribbon(pack, "ribbon", share(0.5, 1, 0, -26), "question", question, 540, title_colour),
        pieces.drawn(pack, "child", children.SIZE, child, mid(-255, 158), scale=0.82),
        pieces.drawn(pack, "cake", children.SIZE, children.birthday_cake(colour), mid(255, 158), scale=0.82),
        pieces.well(pack, "field", (290, 120), mid(0, 144), colour=colour),
        label("age_input_label", "", mid(-42, 144), size=40, colour=INK, font=None, scale=1.5),
        pieces.round_button(pack, "delete_button", "erase", mid(88, 142), colour=darker(PEACH, 0.1), size=92),
        [digit_key(pack, digit, key_colours) for digit in range(10)],
        pieces.pill(pack, "ok_button", mid(0, -248), "okLabel", "OK", sign="tick", colour=MINT, size=(230, 92)),
        colour=colour)


def gender_survey(pack, question, girl, boy):
    def choice(name, x, child, caption, colour):
        return pieces.drawn(pack, name, (280, 340), children.portrait_card(child, 280, 340, colour), mid(x, -14),
                            labels.bright(f"{name}_label", caption, share(0.5, 0, 0, 54), colour, 34))

    return pieces.dialog(
        pack, (760, 520), pieces.ribbon(pack, "ribbon", share(0.5, 1, 0, -26), "question", question, 540),
        choice("girl_button", -150, children.girl(), girl, PINK), choice("boy_button", 150, children.boy(), boy, BLUE),
        colour=LILAC)


def build(pack):
    for folder, (age, gender, girl, boy) in TEXTS.items():
        pack.layout(f"{folder}survey/AgeSurveyGirls.json",
                    age_survey(pack, age, children.girl(), PINK, ROSE, (ROSE, darker(LILAC, 0.15), darker(PINK, 0.08))))
        pack.layout(f"{folder}survey/AgeSurveyKids.json",
                    age_survey(pack, age, children.boy(), BLUE, darker(BLUE, 0.15),
                               (BLUE, darker(GOLD, 0.1), darker(LILAC, 0.15))))
        pack.layout(f"{folder}survey/GenderSurvey.json", gender_survey(pack, gender, girl, boy))
