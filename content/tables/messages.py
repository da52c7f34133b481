"""Every text that code shows by key, in English, Korean and Chinese. Button texts stay within about ten letters."""

_YES = ("Yes", "네", "好的")
_NO = ("No", "아니요", "不了")
_OK = ("OK", "확인", "确定")
_LATER = ("Later", "나중에", "以后再说")
_WISH = ("Her wish", "신부의 소원", "她的心愿")

MESSAGES = {
    # Mini-games
    "miniGame:okLabel": ("Done", "완료", "完成"),
    "backToMain:message": ("Leave now? You can come back any time.", "지금 나갈까요? 언제든 다시 올 수 있어요.", "现在要离开吗？随时可以再回来哦。"),
    "backToMatch:message": ("Go back to the contest? This look is not finished yet.", "대회로 돌아갈까요? 아직 다 꾸미지 못했어요.",
                            "要回到比赛吗？这次的造型还没完成哦。"),
    "backToMain:ok": ("Leave", "나가기", "离开"),
    "backToMain:cancel": ("Stay", "계속하기", "留下"),
    "pause:title": ("Paused", "잠깐 쉬어요", "休息一下"),
    "talkSkip:skip": ("Skip", "넘기기", "跳过"),

    # The task card and the results
    "taskLayer:title": _WISH,
    "taskLayer:titleSmall": _WISH,
    "taskLayer:titleSmallLabel": _WISH,
    "taskLayer:taskLabel": _WISH,
    "taskLayer:nowLabel": ("Your look", "내가 꾸민 모습", "你的作品"),
    "taskLayer:finish": ("All done", "다 했어요", "完成啦"),
    "taskLayer:ok": _OK,
    "gotoTask:message": ("Play", "시작", "开始"),
    "finishTask:message": ("She still has wishes left. Finish anyway?", "아직 남은 소원이 있어요. 그래도 끝낼까요?",
                           "她还有心愿没实现，现在就结束吗？"),
    "finishTask:ok": ("Finish", "끝내기", "结束"),
    "finishTask:cancel": ("Not yet", "아직이요", "再等等"),

    # Gold
    "goldBuyThing:message": ("Buy this with your coins? It is yours to keep!", "코인으로 살까요? 한 번 사면 계속 쓸 수 있어요!",
                             "要用金币买下它吗？买了就一直是你的！"),
    "goldBuyThing:ok": ("Buy", "사기", "购买"),
    "goldBuyThing:cancel": _NO,
    "goldBuyPlayGame:title": ("Play again?", "다시 할까요?", "再玩一次？"),
    "goldBuyPlayGame:message": ("Another try costs", "다시 하려면 코인이 필요해요", "再玩一次需要"),
    "goldBuyPlayGame:ok": _YES,
    "goldBuyPlayGame:cancel": _NO,
    "noEnoughGold:title": ("Oh dear!", "이런!", "哎呀！"),
    "noEnoughGold:message": ("You need more coins for that. Shall we get some?", "코인이 조금 모자라요. 모으러 갈까요?",
                             "金币不够啦，去赚一些好吗？"),
    "noEnoughGold:ok": _YES,
    "noEnoughGold:cancel": _LATER,
    "buyAddGold:addGoldTitle": ("More coins", "코인 모으기", "获得金币"),
    "buyAddGold:nowGold": ("You have", "내 코인", "你现在有"),
    "buyAddGold:moreGold": ("Win coins", "코인 따기", "赢金币"),
    "buyAddGold:gotoMatch": ("Contest", "대회 가기", "去比赛"),
    "getfree:getfree": ("Watch", "영상 보기", "看视频"),
    "getfree:connect": ("Wait...", "준비 중...", "请稍等..."),

    # The shop's name and host
    "mallInfo:title": ("My shop", "나의 가게", "我的小店"),
    "mallInfo:defaultMallName": ("Velandra", "벨란드라", "薇兰朵"),
    "mallInfo:ok": _OK,
    "input:ok": _OK,

    # The designer
    "gotoDIY:message": ("Would you like to design a dress of your own?", "나만의 드레스를 만들어 볼까요?", "想设计一条自己的裙子吗？"),
    "gotoDIY:ok": _YES,
    "gotoDIY:cancel": _LATER,
    "diyModelMessage:title": ("Her sizes", "신부의 치수", "她的尺寸"),
    "diyModelMessage:shoulder": ("Shoulders", "어깨", "肩宽"),
    "diyModelMessage:bust": ("Chest", "가슴", "胸围"),
    "diyModelMessage:waistline": ("Waist", "허리", "腰围"),
    "diyModelMessage:legLength": ("Legs", "다리", "腿长"),
    "diyModelMessage:lengthUnit": (" cm", " cm", "厘米"),
    "diyNoEnoughSpace:title": ("Your wardrobe is full. Swap your oldest design for this one?",
                               "옷장이 가득 찼어요. 가장 오래된 드레스와 바꿀까요?", "衣橱满啦，要换掉最早的那条裙子吗？"),
    "diyNoEnoughSpace:ok": ("Swap", "바꾸기", "替换"),
    "diyNoEnoughSpace:cancel": _NO,

    # The competition
    "match:noEnoughLevel": ("This contest needs a higher level. Help more brides first!",
                            "레벨이 더 높아야 해요. 먼저 신부들을 도와주세요!",
                            "这场比赛需要更高的等级，先去帮助更多新娘吧！"),
    "match:goToTask": ("Shop", "가게로", "回店里"),
    "match:cancel": ("Stay", "여기 있기", "留下"),
    "match:rewardTitle": ("Top prize", "우승 상품", "冠军奖励"),
    "match:chooseModelTitle": ("Choose your model", "모델을 골라요", "选择你的模特"),
    "match:selectModel": ("Choose", "선택", "选她"),
    "match:giveUpMatch": ("Give up", "그만두기", "放弃"),
    "match:finishMatch": ("On stage", "무대로", "登台"),
    "match:claim": ("Collect", "받기", "领取"),
    "matchEnd:Number001": ("Your place", "나의 순위", "你的名次"),
    "matchEnd:Number002": ("Well done!", "잘했어요!", "真棒！"),

    # Postcards: from a happy bride, and from one who had to hurry off
    "letter:letter01": ("Thank you! I felt like a princess all day long.", "고마워요! 하루 종일 공주가 된 기분이었어요.",
                        "谢谢你！我一整天都像个公主。"),
    "letter:letter02": ("We danced until the stars came out. Everyone loved my dress!",
                        "별이 뜰 때까지 춤을 췄어요. 모두 드레스가 예쁘대요!",
                        "我们一直跳舞到星星出来，大家都爱我的裙子！"),
    "letter:letter03": ("It was the happiest day ever. I saved you a slice of cake!", "가장 행복한 날이었어요. 케이크 한 조각 남겨 뒀어요!",
                        "这是我最幸福的一天，还给你留了一块蛋糕！"),
    "letter:letter04": ("Grandma cried happy tears when she saw me. Big hugs!", "할머니가 저를 보고 기뻐서 우셨어요. 꼭 안아 줄게요!",
                        "奶奶见到我高兴得哭了。抱抱你！"),
    "letter:letter05": ("You made my wish come true. I will tell all my friends!", "제 소원을 이뤄 줬어요. 친구들에게 꼭 알려 줄게요!",
                        "你实现了我的心愿，我要告诉所有的朋友！"),
    "letter:letterFailed01": ("Not quite what I wished for, but we had a lovely day.", "소원과는 조금 달랐지만 즐거운 하루였어요.",
                              "和我的心愿不太一样，不过那天很开心。"),
    "letter:letterFailed02": ("What a surprise my look was! Thank you for trying.", "제 모습에 깜짝 놀랐어요! 애써 줘서 고마워요.",
                              "我的造型真出人意料！谢谢你的努力。"),
    "letter:letterFailed03": ("I left in such a hurry! Let's take our time when I visit again.",
                              "너무 서둘러 나왔네요! 다음에는 천천히 해 봐요.",
                              "我走得太匆忙啦！下次我们慢慢来。"),
    "letter:letterFailed04": ("The cake was yummy! Next time, peek at the wish picture.",
                              "케이크가 맛있었어요! 다음에는 소원 그림을 살펴봐요.",
                              "蛋糕真好吃！下次记得看看心愿图哦。"),
    "letter:letterFailed05": ("Keep practising. I know you will be a great stylist!", "계속 연습해 봐요. 멋진 스타일리스트가 될 거예요!",
                              "继续加油，你一定会成为很棒的造型师！"),
    "letter:OK": ("Keep it", "간직하기", "收藏"),

    # Photos and menus
    "snapshot:share": ("Share", "공유", "分享"),
    "snapshot:email": ("Email", "이메일", "邮件"),
    "snapshot:photos": ("Save", "저장", "保存"),
    "snapshot:album": ("Save", "저장", "保存"),
    "common:moreGame": ("More", "더 보기", "更多"),
    "common:forParents": ("Parents", "부모님", "家长"),
    "info:title": ("About us", "정보", "关于我们"),
    "info:contact_us": ("Write to us", "문의하기", "联系我们"),
    "info:like_us": ("Like us", "좋아요", "关注我们"),
    "info:rate_us": ("Rate us", "평가하기", "给我们评分"),
    "chinaAudit:title": ("Play well", "건강하게 놀아요", "健康游戏提示"),
    "chinaAudit:message001": ("Sit up straight, and rest your eyes now and then.", "바르게 앉고, 가끔 눈을 쉬게 해 주세요.",
                              "坐姿要端正，记得让眼睛休息。"),
    "chinaAudit:message002": ("Leave time for family, friends and playing outside.", "가족, 친구와 밖에서 노는 시간도 가져요.",
                              "留些时间陪伴家人朋友，多去户外玩耍。"),
}


def rows(language):
    return {key: {"Text": texts[language]} for key, texts in MESSAGES.items()}
