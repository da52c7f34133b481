"""The competition's offers: three contests, each in five styles."""

# The level needed, the gold and experience for first place, and the contest's name.
_CONTESTS = (
    (1, 100, 50, ("{} Parade", "{} 퍼레이드", "{}巡游")),
    (5, 160, 80, ("{} Gala", "{} 축제", "{}盛会")),
    (10, 240, 120, ("{} Ball", "{} 왕실 무도회", "{}皇家舞会")),
)

# In the order of their numbers: classic, lovely, dark, natural, and no style at all. Every contest of every style has
# a picture of its own, numbered from 1 in the order of the rows.
_STYLES = (
    (("Pearl", "진주", "珍珠"),
     ("The judges love a classic bride: white, gold, lace and pearls.", "심사위원은 우아한 신부를 좋아해요. 흰색, 금색, 레이스와 진주!",
      "评委喜欢经典的新娘：白色、金色、蕾丝和珍珠。")),
    (("Candy", "캔디", "糖果"),
     ("Be as sweet as can be! Choose pinks, hearts and big bows.", "누구보다 사랑스럽게! 분홍색, 하트, 커다란 리본을 골라요.",
      "越甜美越好！选粉色、爱心和大蝴蝶结吧。")),
    (("Midnight", "달빛", "午夜"),
     ("Dress for the night! Choose dark colours, moons and black lace.", "밤처럼 신비롭게! 어두운 색, 달, 검은 레이스를 골라요.",
      "像夜晚一样神秘！选深色、月亮和黑蕾丝吧。")),
    (("Garden", "꽃밭", "花园"),
     ("Bring the garden with you: leaves, daisies and butterflies.", "정원을 옮겨 와요. 나뭇잎, 데이지, 나비로 꾸며요.",
      "把花园穿在身上：绿叶、雏菊和蝴蝶。")),
    (("Rainbow", "무지개", "彩虹"),
     ("Anything goes! Just dress her up from top to toe.", "무엇이든 좋아요! 머리부터 발끝까지 빠짐없이 꾸며요.",
      "怎么搭都可以！从头到脚打扮齐全就行。")),
)

# From first place down: the share of the prize, and the title won.
_RANKS = (
    (1.0, ("Bridal Queen", "신부의 여왕", "新娘女王")),
    (0.8, ("Style Princess", "스타일 공주", "时尚公主")),
    (0.6, ("Shining Star", "빛나는 별", "闪亮之星")),
    (0.4, ("Rising Star", "떠오르는 별", "明日之星")),
    (0.1, ("Little Rosebud", "작은 꽃봉오리", "小小花蕾")),
)


def rows(language):
    result = {}
    for number, (level, gold, experience, contest) in enumerate(_CONTESTS, 1):
        for style, (theme, advice) in enumerate(_STYLES):
            title = contest[language].format(theme[language])
            icon = (number - 1) * len(_STYLES) + style + 1
            row = {"matchStyle": style, "levelNeed": level, "matchStyleIcon": icon, "title": title, "titleBig": title,
                   "message": advice[language]}
            for rank, (share, _) in enumerate(_RANKS):
                row |= {f"getGoldCount{rank}": round(gold * share), f"getExpCount{rank}": round(experience * share)}
            row |= {f"getTitle{rank}": honour[language] for rank, (_, honour) in enumerate(_RANKS)}
            result[f"match{number:03}:{style}"] = row
    return result
