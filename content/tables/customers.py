"""How each customer arrives, what she says and what the host answers."""

import items

# Her line and the host's, for each of items.CUSTOMERS. Only the English ones use her name.
_TALKS = (
    (("Hello, I'm {name}! I'm getting married on Saturday!", "안녕하세요! 저 토요일에 결혼해요!", "你好！我星期六就要结婚啦！"),
     ("How exciting, {name}! Let's make you shine.", "정말 설레네요! 반짝반짝 빛나게 해 드릴게요.", "太让人期待啦！让你闪闪发光吧。")),
    (("My wedding is on a boat! Can you help me get ready?", "배 위에서 결혼해요! 준비를 도와줄래요?", "我的婚礼在船上！能帮我打扮吗？"),
     ("Welcome aboard, {name}! We'd love to.", "어서 오세요! 기꺼이 도와드릴게요.", "欢迎光临！我们很乐意帮忙。")),
    (("I drew a picture of my dream look. Will you see it?", "꿈꾸던 모습을 그려 왔어요. 봐 줄래요?", "我画了梦想中的样子，要看看吗？"),
     ("It's beautiful, {name}! Let's make it real.", "정말 예뻐요! 그대로 만들어 봐요.", "真漂亮！我们让它成真吧。")),
    (("I want a dress that twirls when I dance!", "춤출 때 빙그르르 도는 드레스가 좋아요!", "我想要一条跳舞时会转圈的裙子！"),
     ("Then twirl you shall, {name}!", "그럼 마음껏 돌게 해 드릴게요!", "那就让你转个够！")),
    (("My whole family is coming. All ninety of them!", "온 가족이 와요. 무려 아흔 명이나요!", "我们全家都要来，有九十个人呢！"),
     ("They will all say wow, {name}!", "모두 깜짝 놀랄 거예요!", "他们都会大吃一惊的！")),
    (("We're getting married under a big old oak tree.", "커다란 참나무 아래에서 결혼해요.", "我们要在一棵大橡树下结婚。"),
     ("Even the birds will sing for you, {name}.", "새들도 축하 노래를 불러 줄 거예요.", "连小鸟都会为你唱歌呢。")),
    (("I've never dressed up before. Where do I start?", "이렇게 꾸미는 건 처음이에요. 뭐부터 할까요?", "我从没盛装打扮过，从哪儿开始呢？"),
     ("Right here, {name}. You're in good hands!", "바로 여기서요. 저희만 믿으세요!", "就从这里开始，放心交给我们吧！")),
    (("I have butterflies in my tummy!", "가슴이 콩닥콩닥 뛰어요!", "我的心怦怦直跳！"),
     ("Sit down and relax, {name}. This is the fun part!", "편하게 앉으세요. 이제부터 재미있을 거예요!", "坐下放松一下，好玩的才刚开始！")),
    (("I'm going to sing at my own wedding!", "제 결혼식에서 직접 노래할 거예요!", "我要在自己的婚礼上唱歌！"),
     ("Then you must look like a star, {name}!", "그럼 스타처럼 꾸며야겠네요!", "那一定要打扮得像个明星！")),
    (("Our party will last for three whole days!", "잔치를 사흘 내내 할 거예요!", "我们的喜宴要办整整三天！"),
     ("You'll sparkle on every one, {name}.", "사흘 내내 빛날 거예요.", "你每一天都会光彩照人。")),
    (("My puppy is going to carry the rings!", "우리 강아지가 반지를 가져다줄 거예요!", "我的小狗会帮我们送戒指！"),
     ("How sweet, {name}! Now let's spoil you.", "귀여워라! 이제 신부님을 꾸며 볼까요?", "真可爱！现在来打扮你吧。")),
    (("My wedding is in a real castle!", "진짜 성에서 결혼식을 해요!", "我的婚礼在一座真正的城堡里！"),
     ("Step this way, Princess {name}!", "이쪽으로 오세요, 공주님!", "这边请，公主殿下！")),
)


def _look(person):
    # These columns are stored as indices: 0 is a family's blank first picture, and -1 is for those that have none.
    return {"skin": person.skin, "hair": person.hair, "hairColor": 1, "eye": person.eye, "lip": person.lip,
            "earrings": 0,
            "necklace": 0, "dress": person.dress, "tiara": 0, "veil": -1, "shoe": person.shoe, "glove": 0,
            "handFlowers": -1,
            "DIYDress": -1, "customerTalk": "", "mallPeopleTalk": ""}


def rows(language):
    result = {}
    for number, (person, (hers, answer)) in enumerate(zip(items.CUSTOMERS, _TALKS, strict=True), 1):
        result[f"customer{number:03}"] = _look(person) | {"customerTalk": hers[language].format(name=person.name),
                                                          "mallPeopleTalk": answer[language].format(name=person.name)}
    competitor = items.COMPETITORS[0]
    return result | {"matchModelDefault": _look(competitor) | {"eye": competitor.eye - 1}}  # Her eye alone is an index.
