/*
 * Exercises the thumbnail strip that is used for choosing items: its layout, tapping and dragging,
 * price tags, and removal of an item. The fixture puts a strip on a panel with a known middle and
 * records its two callbacks in separate lists, one for picked items and one for items that came to
 * rest in the middle. Most tests act by touch and then compare those lists with the world
 * positions of the items. Price tags are looked up by key through UnlockUtils, which is state
 * shared between strips, so some tests also check that tags go when their strip goes.
 */
#include "framework/DQHScrollLayer.h"
#include "framework/DQSprite.h"
#include "player/SelectUILayer.h"
#include "player/UnlockUtils.h"
#include "support/GameTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kHairs = "game/p004_hair/hair/hairthum/hairthum";
constexpr const char* kTiaras = "game/p007_dressup/tiara/tiaraThumb/";

/// A panel at (400, 100), wholly covered by a show layer of 900 x 400.
class Carousel : public GameTest {
protected:
    // The centre of the show layer in world space: 400 + 900 / 2 is 850, and 100 + 400 / 2 is 300.
    static constexpr Vec2 kMiddle{850, 300};

    Carousel() {
        player().setPlayerGoldCount(500, true);
        panel = add(DQLayer::create(), {400, 100});
        showLayer = DQLayer::create();
        showLayer->setContentSize({900, 400});
        panel->addChild(showLayer);
    }

    // The strip has to be on the panel with its callbacks set before the wait, which lets it
    // settle before a test touches it.
    void show(SelectUILayer* created) {
        carousel = created;
        panel->addChild(carousel, 10);
        carousel->setSelectLayerFirstLastSpace(400, 400);
        carousel->setSelectLayerItemOnClick([this](int tag) { picked.push_back(tag); });
        carousel->setOnScrollAniStopedCallBack([this](int tag) { centred.push_back(tag); });
        game.wait(0.5);
    }

    void show(const std::string& name, const std::string& prefix, float space, const std::vector<int>& locks = {},
              int rows = 1) {
        show(SelectUILayer::create(showLayer, name, prefix, UIStyle::Horizontal, space, locks, rows));
    }

    Node* item(int index) const { return carousel->getScrollLayer()->getItem(index)->getContentNode(); }
    // An item's own position does not change as the strip scrolls, so it is converted through its
    // parent into world space, where it can be compared with kMiddle.
    Vec2 placeOf(int index) const { return item(index)->getParent()->toWorldSpace(item(index)->getPosition()); }

    DQLayer* panel = nullptr;
    DQLayer* showLayer = nullptr;
    SelectUILayer* carousel = nullptr;
    std::vector<int> picked, centred;
};

TEST_F(Carousel, ItemsShrinkAndStepBackAwayFromTheMiddle) {
    show("hairStyle", kHairs, 35);  // Columns 225 apart.
    EXPECT_EQ(placeOf(0), kMiddle);
    EXPECT_FLOAT_EQ(item(0)->getScale(), 1);
    // One column away costs 0.125 of the scale. Three columns at that rate would give 0.625, but
    // item 3 stays at 0.75, so the shrinking has a lower limit.
    EXPECT_FLOAT_EQ(item(1)->getScale(), 0.875f);
    EXPECT_FLOAT_EQ(item(3)->getScale(), 0.75f);
    EXPECT_GT(item(0)->getLocalZOrder(), item(1)->getLocalZOrder());
}

TEST_F(Carousel, ATapPicksTheMiddleItemAndFetchesAnyOther) {
    show("hairStyle", kHairs, 35);
    game.tap(kMiddle + Vec2(0, 70));
    // A tap on the neighbour right after a pick is ignored, so that the strip does not move away
    // while the pick is being handled.
    game.tap(placeOf(1) + Vec2(0, 60));
    game.wait(0.5);
    EXPECT_THAT(picked, ElementsAre(0));
    EXPECT_EQ(placeOf(0), kMiddle) << "a tap straight after a pick moved the strip";

    centred.clear();
    // Once the pause is over the same tap scrolls item 1 to the middle. That is reported as
    // centred and not as picked.
    game.tap(placeOf(1) + Vec2(0, 60));
    game.wait(0.5);
    EXPECT_THAT(centred, ElementsAre(1));
    EXPECT_NEAR(placeOf(1).x, kMiddle.x, 0.1);

    // This point lies inside the middle thumbnail but on a transparent part of its picture. It
    // counts as a hit only when the alpha check is off, and by then item 1 is in the middle.
    const Vec2 clearCorner = kMiddle + Vec2(92, 122);
    game.tap(clearCorner);
    EXPECT_THAT(picked, ElementsAre(0));
    carousel->setIsCheckAlphaOnClick(false);
    game.tap(clearCorner);
    EXPECT_THAT(picked, ElementsAre(0, 1));
}

TEST_F(Carousel, ADragPicksNothingAndEndsWithAnItemCentred) {
    show("hairStyle", kHairs, 35);
    game.drag(kMiddle + Vec2(100, 0), kMiddle - Vec2(400, 0), 1.5);
    game.wait(3);
    EXPECT_THAT(picked, IsEmpty());
    ASSERT_FALSE(centred.empty());
    // The finger travels 500 to the left, a little over two columns of 225, so the strip must come
    // to rest on item 2 or a later one.
    EXPECT_GE(centred.back(), 2);
    EXPECT_NEAR(placeOf(centred.back()).x, kMiddle.x, 0.1);
}

TEST_F(Carousel, TwoRowsShareColumnsAndOneLight) {
    show("tiaraButtom", kTiaras, 40, std::vector<int>(14, 0), 2);
    // Items fill a column from top to bottom before the next column starts: 0 and 1 share x 850,
    // and 2 begins a new column.
    EXPECT_EQ(placeOf(0), Vec2(850, 400));
    EXPECT_EQ(placeOf(1), Vec2(850, 200));
    EXPECT_EQ(placeOf(2), Vec2(850 + 170 + 40, 400));
    EXPECT_FLOAT_EQ(item(0)->getChildByTag(SelectUILayer::kBackgroundTag)->getScale(), 1.32f);

    // The light moves from item 1 to item 2. The indices 14 and -1 lie outside the fourteen items
    // and must leave it there.
    for (const int index : {1, 2, 14, -1}) carousel->addSelectedStateLight(index);
    EXPECT_EQ(item(1)->getChildByTag(SelectUILayer::kLightTag), nullptr);
    EXPECT_NE(item(2)->getChildByTag(SelectUILayer::kLightTag), nullptr);
    carousel->setIsShowItemBgSprite(true, false);
    EXPECT_EQ(item(0)->getChildByTag(SelectUILayer::kBackgroundTag), nullptr);
    snap("carousel-two-rows");
}

TEST_F(Carousel, PriceTagsTakeTapsOnlyInViewAndGoWithTheCarousel) {
    show("hairStyle", kHairs, 35, std::vector<int>(10, UnlockUtils::kGoldLock));
    // 675 is three columns of 225, which brings item 3 to the middle. Item 0 is then at 850 - 675
    // = 175, left of the show layer's edge at 400.
    carousel->getScrollLayer()->setPosition(carousel->getScrollLayerFirstThumPos() - Vec2(675, 0));
    carousel->addSelectedStateLight(3);
    game.wait(0.1);
    snap("carousel-priced");
    // This tag is scrolled out of view, so a tap at its place must not open the purchase dialog.
    game.tap(UnlockUtils::getLockSprite("hairStyle001"));
    EXPECT_FALSE(shows("bottom02"));
    // Keys count from 001 and items from 0, so hairStyle004 belongs to item 3 in the middle.
    game.tap(UnlockUtils::getLockSprite("hairStyle004"));
    game.wait(kDialogSeconds);
    press("bottom02");
    EXPECT_TRUE(player().isGoldUnlock("hairStyle004"));

    // A scene may swap its carousel from inside the old one's callback.
    carousel->setSelectLayerItemOnClick([this](int) {
        carousel->removeFromParent();
        // The locks go by item: 0 leaves the first one free and 3 locks the second, which is why
        // tiaraButtom002 cannot be used below.
        carousel = SelectUILayer::create(showLayer, "tiaraButtom", kTiaras, UIStyle::Horizontal, 0, {0, 3}, 1);
        panel->addChild(carousel);
    });
    game.tap(kMiddle);
    game.wait(0.5);
    // Tags of the removed strip must be gone from the lookup too, or it would hand out sprites
    // that no longer exist.
    EXPECT_EQ(UnlockUtils::getLockSprite("hairStyle001"), nullptr);
    EXPECT_FALSE(UnlockUtils::isCanUseThisTool("tiaraButtom002"));
}

// Small things wear their price at the lower right of the thumbnail, everything else at the foot of its middle; each
// pops in 5 lower than the carousel asks.
TEST_F(Carousel, APriceTagHangsWhereItsKindOfItemWearsIt) {
    constexpr struct {
        const char* name;
        const char* prefix;
        bool atTheCorner;
    } kKinds[] = {{"hairStyle", kHairs, false}, {"tiaraButtom", kTiaras, true}};
    for (const auto& kind : kKinds) {
        show(kind.name, kind.prefix, 0, std::vector<int>(14, UnlockUtils::kGoldLock));
        const DQSprite* tag = UnlockUtils::getLockSprite(std::string(kind.name) + "002");
        ASSERT_NE(tag, nullptr) << kind.name;
        // The position compared below is relative to the parent, so it means something only if the
        // tag hangs on the thumbnail itself.
        ASSERT_EQ(tag->getParent(), item(1)) << kind.name;
        const float width = item(1)->getContentSize().width;
        EXPECT_EQ(tag->getPosition(), kind.atTheCorner ? Vec2(width - 20, 25) : Vec2(width / 2, 5)) << kind.name;
        carousel->removeFromParent();
    }
}

TEST_F(Carousel, APriceTagCutByTheEdgeStillShowsAndOffersItsItem) {
    show("hairStyle", kHairs, 35, std::vector<int>(10, UnlockUtils::kGoldLock));
    // Item 2 is two columns from the middle, at 850 + 450 = 1300, which is exactly the right edge
    // of the show layer.
    const DQSprite* peeking = UnlockUtils::getLockSprite("hairStyle003");  // halved by the right edge
    const Rect box = Driver::boxOf(peeking);
    ASSERT_LT(box.minX(), 1300);
    ASSERT_GT(box.maxX(), 1300);
    EXPECT_TRUE(peeking->isVisible());
    EXPECT_EQ(peeking->getDisplayedOpacity(), kOpaque);

    game.tap(Vec2(box.minX() + 10, box.midY()));
    game.wait(kDialogSeconds);
    EXPECT_TRUE(shows("bottom02")) << "a tap on the part of a tag in view offers its item";
    // The tag takes the tap for itself: the strip must not also scroll the item to the middle.
    EXPECT_THAT(centred, IsEmpty());
}

TEST_F(Carousel, RemovingADesignDeletesItAndClosesTheGap) {
    // The first sprite stands for no design, so strip index 1 is the first stored design and index
    // 2 the second.
    SelectUILayer::Sprites sprites{DQSprite::create("button/home.png")};
    for (const int code : {1, 2}) {
        player().setDIYDressString({code, code, code}, true);
        sprites.emplace_back(DQSprite::create("button/home.png"));
    }
    show(SelectUILayer::create(showLayer, "diyDressButtom", sprites, UIStyle::Horizontal, 0, {}, 1));
    carousel->addSelectedStateLight(1);
    // The light is on the item being removed. The strip has to forget it, or lighting the new item
    // 1 further down could be taken for no change.
    carousel->removeShowItem(1);
    game.wait(1.5);

    EXPECT_THAT(player().getAllDIYDressIntVector(), ElementsAre(ElementsAre(2, 2, 2)));
    EXPECT_EQ(item(1), sprites[2]);
    // With no space between them the columns are 200 apart, so the item behind the gap must have
    // moved up fully.
    EXPECT_NEAR(placeOf(1).x - placeOf(0).x, 200, 0.1);
    carousel->addSelectedStateLight(1);
    EXPECT_NE(item(1)->getChildByTag(SelectUILayer::kLightTag), nullptr);
}

TEST_F(Carousel, AnEmptyStripStaysWhereItIs) {
    // No picture matches this prefix, so the strip has no items. Animations, jumps to the end and
    // drags must all cope with that and leave the layer at its origin.
    show("hairStyle", "no/such/pictures", 0);
    carousel->playFromEndItemToStartItemAni(0.3f, 0.5f);
    carousel->showTheLastThum();
    game.wait(1);
    EXPECT_EQ(carousel->getScrollLayer()->getPosition(), Vec2());
    game.drag(kMiddle, kMiddle - Vec2(200, 0));
    game.wait(1);
    EXPECT_THAT(centred, IsEmpty());
}

}  // namespace
