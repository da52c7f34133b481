/*
 * Drives scroll lists with simulated fingers, each test once as a row and once as a column.
 * onward(), slot() and scrolled() hide the direction, so a test speaks only of distance towards
 * the later items. A typical test fills a list, pulls it by a distance within a number of frames,
 * lets it rest with coast() and checks offset, items or callbacks. Without spacing or pages, items
 * of 100 in a window of 300 let the list go as far as 100 times their count less 300, for example
 * 300 with six items.
 */
#include <algorithm>

#include "WidgetTest.h"
#include "engine/scene/ColorLayer.h"
#include "framework/DQHScrollLayer.h"
#include "framework/DQTrackBar.h"
#include "framework/DQVScrollLayer.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// Three items of 100 x 100 fit either way.
constexpr Rect kWindow{400, 200, 300, 300};
// The middle is {550, 350}, which is also slot 1. Slots 0 to 2 lie in the window, and slot 3 is
// the first one beyond it.
constexpr Vec2 kGrip = kWindow.middle();

/// Each test runs on a row and on a column.
class ScrollLists : public WidgetTest, public testing::WithParamInterface<bool> {
protected:
    static bool isRow() { return GetParam(); }
    static DQScrollLayer* makeList() {
        if (isRow()) return DQHScrollLayer::create();
        return DQVScrollLayer::create();
    }
    /// The offset towards the later items.
    static Vec2 onward(float distance) { return isRow() ? Vec2{distance, 0} : Vec2{0, -distance}; }
    /// Where the middle of the item in that slot lies.
    static Vec2 slot(float index) { return kGrip + onward((index - 1) * 100); }

    DQScrollItem::List makeItems(int count) {
        return DQScrollItem::create(std::vector(count, picture("item.png")), kGrip.x, kGrip.y, 1);
    }

    void fill(const DQScrollItem::List& items, bool lazy = false, float spacing = 0) {
        list->initWithItems(items, kWindow, nullptr, lazy, 255, kWhite, true, false, true, spacing, 0);
    }

    void addList(int count, bool lazy = false, float spacing = 0) {
        list = makeList();
        fill(makeItems(count), lazy, spacing);
        add(list);
        list->setOnScrollStoped([this](DQScrollLayer*) { ++stops; });
    }

    /// How far the list has gone towards its later items.
    float scrolled() const { return -list->getPosition().dot(onward(1)); }

    /// Drags towards the later items, lifting the finger that many frames after it landed.
    void pull(float distance, int frames) {
        // The finger moves against onward(), because pulling the content back brings the later
        // items in. Two frames are taken off the wait for the move and the lift, so frames must
        // not be below 2.
        game.down(kGrip);
        game.wait((frames - 2) / 60.0);
        game.move(kGrip - onward(distance));
        game.up();
    }

    /// Lets the list come to rest, and answers the furthest it went meanwhile.
    float coast() {
        // The present offset counts too, so the answer also holds for a list that does not move.
        // The 30 frames are half a second.
        float furthest = scrolled();
        for (int frame = 0; frame < 30; ++frame) {
            game.step();
            furthest = std::max(furthest, scrolled());
        }
        return furthest;
    }

    Vec2 placeOf(int index) const { return list->getItem(index)->getContentBase()->getPositionWorld(); }

    DQScrollLayer* list = nullptr;
    // Counts how often the list reported that it came to rest. A test that makes several drags
    // sets it back to 0 itself.
    int stops = 0;
};

INSTANTIATE_TEST_SUITE_P(, ScrollLists, testing::Bool(), [](auto kind) { return kind.param ? "Row" : "Column"; });

TEST_P(ScrollLists, ItemsAreSeenAndClickedOnlyThroughTheWindow) {
    addList(10);
    std::vector<int> clicked;
    list->setOnItemClick([&](Node* node, DQTouchEvent*) { clicked.push_back(list->getItemIndex(node)); });
    EXPECT_THAT(pixel(slot(2)), IsColor(kRed));
    EXPECT_THAT(pixel(slot(3)), IsColor(kBackdrop));

    game.tap(slot(2));
    game.tap(slot(3));
    // Thirty frames are too slow for a fling, so the list rests at exactly 200 and slot 2 now
    // holds item 4. The last drag starts outside the window and must neither scroll nor click.
    pull(200, 30);
    game.tap(slot(2));
    game.drag(slot(3), slot(1));
    EXPECT_THAT(clicked, ElementsAre(2, 4));
    EXPECT_NEAR(scrolled(), 200, 0.01f);
}

TEST_P(ScrollLists, OnlyAQuickLongDragIsFlungFurther) {
    addList(10);
    // A drag of 40 in 5 frames runs on by 80, in 9 frames by 40, and in 15 or 19 not at all. One
    // of 30 does not run on even in 5 frames. Ten items leave a range of 700, so the end plays no
    // part.
    const struct {
        float distance;
        int frames;
        float rest;
    } drags[] = {{40, 5, 120}, {40, 9, 80}, {40, 15, 40}, {40, 19, 40}, {30, 5, 30}};

    for (const auto& drag : drags) {
        list->setPosition(0, 0);
        stops = 0;
        pull(drag.distance, drag.frames);
        coast();
        EXPECT_NEAR(scrolled(), drag.rest, 0.01f) << drag.distance << " points in " << drag.frames << " frames";
        EXPECT_EQ(stops, 1);
    }
}

TEST_P(ScrollLists, AFlingBouncesOffTheEndUnlessLimited) {
    addList(6);
    pull(140, 3);
    // The fling runs 50 past the end at 300 before it comes back.
    EXPECT_NEAR(coast(), 350, 0.5f);
    EXPECT_THAT(list->getPosition(), IsAt(list->getLastPagePosition()));
    EXPECT_NEAR(scrolled(), 300, 0.01f);

    list->setPosition(0, 0);
    list->setLimitScroll(true, 20, 20);
    pull(140, 3);
    // With the limit the fling halts at the end itself, while a slow drag may still go 20 past it.
    EXPECT_NEAR(coast(), 300, 0.01f);
    pull(140, 30);
    EXPECT_NEAR(coast(), 320, 3);
}

TEST_P(ScrollLists, PastTheEndItResistsAndSpringsBack) {
    addList(6);
    game.down(kGrip);
    game.move(kGrip + onward(50));
    game.move(kGrip + onward(70));
    // The first 50 count in full, because the list was still at its edge. The next 20 are already
    // past it and count half, which gives -50 - 10.
    EXPECT_NEAR(scrolled(), -60, 0.01f);

    game.wait(0.5);
    game.up();
    // A finger that is still down keeps the list away from its edge, so no stop has been reported
    // after half a second.
    EXPECT_EQ(stops, 0);
    coast();
    EXPECT_NEAR(scrolled(), 0, 0.01f);
    EXPECT_EQ(stops, 1);
}

TEST_P(ScrollLists, ATouchCatchesAFlingAndAPauseHoldsTheList) {
    addList(20);
    pull(100, 4);
    game.down(kGrip);
    const float caught = scrolled();
    EXPECT_EQ(coast(), caught);

    list->pauseScroll();
    // The finger is still down from the catch. What it does during the pause is lost, also after
    // resumeScroll().
    game.move(kGrip - onward(100));
    game.up();
    list->resumeScroll();
    // A drag right after resumeScroll() is still ignored; the next one, more than half a second
    // later, counts.
    pull(50, 3);
    EXPECT_EQ(coast(), caught);
    pull(50, 30);
    EXPECT_NEAR(scrolled(), caught + 50, 0.01f);
}

TEST_P(ScrollLists, PagesTurnAfterAHundredPointsAndMoveTheDots) {
    addList(7);
    list->setPageMode(true);
    std::vector<std::pair<int, int>> turns;
    list->setOnPageChange([&](DQScrollLayer*, int page, int before) { turns.emplace_back(page, before); });
    DQTrackBar* dots = add(DQTrackBar::create(), {1000, 100});
    dots->setSpriteFile(picture("dot.png", kBlue, 40, 40), picture("here.png", kGreen, 40, 40), 0.5f, 10);
    list->setPageChangedTrackbar(dots);
    // Seven items make two full pages and a third with a single item. They rest at 0, 300 and 600,
    // so the last page keeps its full step although only 700 points are filled.
    ASSERT_EQ(list->getPageCount(), 3);

    // A pull of 100 falls back and one of 101 turns. The fourth pull is made on the last page, so
    // it adds no entry to the turns.
    for (const auto& [distance, rest] : {std::pair{100, 0}, {101, 300}, {101, 600}, {101, 600}, {-101, 300}}) {
        pull(distance, 5);
        coast();
        EXPECT_NEAR(scrolled(), rest, 0.01f);
    }
    EXPECT_THAT(turns, ElementsAre(std::pair{1, 0}, std::pair{2, 1}, std::pair{1, 2}));
    EXPECT_EQ(list->getCurrentPageFirstItem(), list->getItem(3));
    // Dots of 40 at half size are 20 wide, and the gap of 10 sets them 30 apart. The green one in
    // the middle is page 1.
    EXPECT_THAT(pixel({970, 100}), IsColor(kBlue));
    EXPECT_THAT(pixel({1000, 100}), IsColor(kGreen));
    EXPECT_THAT(pixel({1030, 100}), IsColor(kBlue));

    list->setIsPageScrollAni(false);
    list->showPage(3, false, true);
    EXPECT_NEAR(scrolled(), 0, 0.01f) << "without animation the pages wrap around";

    // With one of the two pictures missing, the bar shows no dots at all once the page changes.
    dots->setSpriteFile("dot.png", "nowhere.png", 1, 0);
    list->showPrevPage();
    EXPECT_EQ(dots->getChildCount(), 0);
}

TEST_P(ScrollLists, LazyPagesLoadOnlyTheNeighbourhood) {
    picture("base/none.png", {}, 2, 2);
    DQScrollItem::List items;
    for (int i = 0; i < 6; ++i) {
        items.emplace_back(DQScrollItem::create(DQSprite::spriteWithoutLoad(picture("page.png")), 300, 300));
    }
    list = makeList();
    fill(items, true);
    add(list)->showPage(3, false, false);

    // V is visible, l is loaded but hidden, and - is neither. Page 3 comes with its neighbours 2
    // and 4, and page 5 has not been loaded.
    std::string shown;
    for (const DQScrollItem* item : list->getItems()) {
        auto* sprite = static_cast<DQSprite*>(item->getContentNode());
        shown += sprite->isVisible() ? 'V' : sprite->isSpriteLoaded() ? 'l' : '-';
    }
    EXPECT_EQ(shown, "llVVV-");
    game.wait(0.1);
}

TEST_P(ScrollLists, RemovingClosesTheGapAndThenShortensTheRange) {
    addList(5, false, 10);
    // The spacing is counted after the last item too: 5 * 110 - 300 gives an offset of 250, and
    // the three items left in the end give 3 * 110 - 300 = 30.
    list->showLast(false, false);
    const Vec2 thirdPlace = list->getItem(2)->getContentNode()->getPosition();
    Node* last = list->getItem(4)->getContentNode();
    int completions = 0;
    const auto completion = [&](DQScrollLayer*) { ++completions; };

    // An index out of range and an item of no list are passed over without a completion, so only
    // two of the four calls count.
    list->removeItem(-1, 0.2f, true, completion);
    list->removeItem(makeItems(1)[0].get(), 0.2f, true, completion);
    list->removeItem(0, 0.2f, true, completion);
    list->removeItem(list->getItem(1)->getContentNode(), 0.2f, true, completion);
    // Numbers change at once, so the former item 4 is now 2. The places and the offset follow when
    // the gap has closed.
    EXPECT_EQ(last->getTag(), 2);
    EXPECT_EQ(list->getChildCount(), 3);
    EXPECT_NEAR(scrolled(), 250, 0.01f);

    game.wait(0.5);
    EXPECT_EQ(completions, 2);
    EXPECT_THAT(last->getPosition(), IsAt(thirdPlace));
    EXPECT_THAT(list->getItem(last)->getContentBase()->getSavedPosition(), IsAt(thirdPlace));
    EXPECT_NEAR(scrolled(), 30, 0.01f);
}

TEST_P(ScrollLists, InsertingOpensAGapAndThenAdoptsTheNode) {
    addList(3);
    DQSprite* newcomer = add(square(), kGrip);
    // Delay and move take 0.3 s together. The newcomer stays in the scene until then, as the check
    // at 0.25 s sees, and belongs to the list at 0.35 s.
    EXPECT_THAT(list->insertItem(1, DQScrollItem::create(newcomer, 100, 100), 0.2f, {}, 0.1f), IsAt(slot(1)));
    // An index past the end means the end. The newcomer is already counted, so that is slot 4.
    EXPECT_THAT(list->insertItem(99, makeItems(1)[0], 0.2f), IsAt(slot(4)));
    game.wait(0.25);
    EXPECT_EQ(newcomer->getParent(), scene());

    game.wait(0.1);
    EXPECT_EQ(newcomer->getParent(), list);
    for (int index = 0; index < 5; ++index) {
        EXPECT_THAT(placeOf(index), IsAt(slot(index)));
        EXPECT_EQ(list->getItem(index)->getContentNode()->getTag(), index);
    }
    pull(140, 3);
    coast();
    EXPECT_NEAR(scrolled(), 200, 0.01f);
}

TEST_P(ScrollLists, AListCanBeFilledAgainWithItsOwnItems) {
    addList(4);
    list->setBackground(square(), 0, 0);
    game.step();
    // The list is handed its own items, so they have to survive the clearing of the old content.
    fill(list->getItems());
    list->setBackground(nullptr, 0, 0);
    EXPECT_EQ(list->getChildCount(), 4);
    EXPECT_THAT(placeOf(3), IsAt(slot(3)));
}

TEST_P(ScrollLists, ChildrenBecomeItemsInFrontOfABackgroundThatStaysPut) {
    list = makeList();
    list->setContentSize(kWindow.size);
    list->setPosition(kWindow.origin);
    // The children are added out of order and two slots apart, to show that items are numbered by
    // place and not by order of adding.
    for (const int index : {2, 0, 1}) {
        DQSprite* child = square();
        child->setPosition(slot(index * 2) - kWindow.origin);
        list->addChild(child);
    }
    Node* background = Sprite::create(picture("back.png", kBlue, 300, 300));
    list->getProtectedNode()->addChild(background, 0, DQScrollLayer::kBackgroundTag);
    list->lockLayerJsonBackground();
    list->initWithSubNodes(true);
    add(list);

    EXPECT_THAT(placeOf(0), IsAt(slot(0)));
    // An item reaches as far as the next child, 200 along the list, and takes the whole window
    // across.
    EXPECT_EQ(list->getItem(1)->getSize(), isRow() ? Size(200, 300) : Size(300, 200));
    EXPECT_EQ(list->getPageCount(), 2);

    pull(140, 3);
    coast();
    // The last child began in slot 4, so a range of 200 brings it to slot 2.
    EXPECT_THAT(placeOf(2), IsAt(slot(2)));
    EXPECT_THAT(pixel(slot(2)), IsColor(kRed));
    // Two opposite corners show that the background did not move with the items.
    EXPECT_THAT(pixel(kWindow.origin + Vec2{5, 5}), IsColor(kBlue));
    EXPECT_THAT(pixel(kWindow.origin + Vec2{295, 295}), IsColor(kBlue));
    EXPECT_EQ(Driver::boxOf(list), kWindow);
}

}  // namespace
