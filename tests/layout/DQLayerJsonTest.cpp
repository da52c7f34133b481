/*
 * Builds layouts of the newer JSON format and checks drawing, touches, lookups and the limits on
 * what one layout may build. Most tests pass a list of nodes to show(), which loads it as
 * shown.json, and then ask the layout for its nodes by name or index. Failures are checked twice
 * over: by what the call returns and by the entries it leaves in game.events(), under missing or
 * in the log. The budget tests generate large or deeply nested layouts, and the last test changes
 * the sample files of both formats one value at a time.
 */
#include <algorithm>
#include <filesystem>

#include "LayoutFilesTest.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/scene/Label.h"
#include "framework/DQButton.h"
#include "framework/DQScrollLayer.h"
#include "layout/DQSkeletonAnimation.h"

using namespace engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Layouts = LayoutFilesTest;

std::vector<std::string> namesIn(const DQLayerJson* layout) {
    std::vector<std::string> names;
    // Keeps the order of the layout's own list, in which a node comes right before its children.
    // Names inside a nested layout are not part of it.
    for (int i = 0; i < layout->getSubNodeCount(); ++i) names.push_back(layout->getSubKeyByIndex(i));
    return names;
}

TEST_F(Layouts, EveryKindOfNodeIsDrawn) {
    constexpr Color4 kBackdrop{60, 60, 60, 255};
    DQLayerJson* layout = add(DQLayerJson::create("layouts/every-kind.json"));
    game.wait(0.5);

    // Many spots come in pairs, one just inside an edge and one just beyond it, so that a wrong
    // size, clip or flip shows up and not only a missing node.
    const struct {
        const char* what;
        Vec2 at;
        Color4 color;
    } spots[] = {
        {"the root's fill", {20, 20}, kBackdrop},
        {"beyond the root", {1020, 20}, kNothing},
        {"the flipped sprite's left half", {60, 540}, kBlue},
        {"the flipped sprite's right half", {120, 540}, kRed},
        {"the image's border", {204, 530}, kYellow},
        {"just inside that border, which is not stretched", {212, 530}, kBlue},
        {"the button", {455, 505}, kRed},
        {"a bitmap digit", {84, 370}, kRed},
        {"between two digits", {72, 370}, kBackdrop},
        {"the skeleton in its skin", {250, 370}, kBlue},
        {"the particles", {400, 370}, kGreen},
        {"the map's middle tile", {530, 370}, kRed},
        {"the tip of the nested, turned gem", {660, 394}, kBlue},
        {"the gradient's start", {770.5, 370}, kRed},
        {"the gradient's end", {929.5, 370}, kBlue},
        {"a child inside the clip", {850, 410}, kGreen},
        {"the same child outside it", {850, 430}, kBackdrop},
        {"the scroll view's fill", {150, 150}, kYellow},
        {"its second item", {240, 150}, kGreen},
        {"that item beyond the view", {260, 150}, kBackdrop},
        {"the list's picture", {400, 100}, kBlue},
        {"the first page", {600, 150}, kGreen},
        {"the second page, out of view", {700, 150}, kBackdrop},
    };
    // EXPECT goes on after a failure, so one run names every spot that is wrong.
    for (const auto& spot : spots) EXPECT_THAT(pixel(spot.at), IsColor(spot.color, 4)) << spot.what;

    const Label* label = layout->getSubLabel("label");
    // The colour in the file goes to the text itself; the node's tint stays white, or the two
    // would be multiplied.
    EXPECT_EQ(label->getTextColor(), kRed);
    EXPECT_EQ(label->getColor(), kWhite);
    EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::Right) << "any text but the centre's is the far side";
    EXPECT_EQ(label->getStyle().outlineWidth, 3);
    EXPECT_EQ(layout->getSubSkeleton("skeleton")->getPlayingAnimationName(0), std::string("wave"));
    EXPECT_THAT(game.events().missing, IsEmpty());
}

TEST_F(Layouts, ButtonsAndListsAnswerTouches) {
    DQLayerJson* layout = add(DQLayerJson::create("layouts/every-kind.json"));
    int clicks = 0;
    layout->setSubNodeOnClick(
        "button", [&](Node*, DQTouchEvent*) { ++clicks; }, DQLayerJson::kKeepEffects, 0, true);

    game.down({490, 540});
    // Read in a corner of the button away from the finger at 490, 540. The pure green shows that
    // kKeepEffects adds no tint of its own.
    EXPECT_THAT(pixel({455, 505}), IsColor(kGreen)) << "the pressed picture, with no effect on top";
    game.up();
    EXPECT_EQ(clicks, 1);

    // The finger moves 120 to the left and lets go; the two seconds give the page view time to
    // settle on the next page.
    game.drag({640, 150}, {520, 150});
    game.wait(2);
    EXPECT_THAT(pixel({645, 150}), IsColor(withAlpha(kWhite))) << "the second page has snapped in";

    EXPECT_TRUE(layout->getSubScrollLayer("scroll")->isHScrollbox());
    EXPECT_EQ(layout->getSubScrollLayer("list")->getItemCount(), 2);
    EXPECT_EQ(layout->getSubNode("firstItem")->getPositionY(), 160) << "it stuck out by 10";
    EXPECT_EQ(layout->getSubSprite("secondItem")->getSavedPosition().y, 100);
}

TEST_F(Layouts, CommonOptionsAreCutAndDefaulted) {
    DQLayerJson* layout = show(R"(
        {"ctype": "SpriteObjectData", "name": "a", "POSITION": {"X": 10.567, "Y": -3.219}, "Scale": {"ScaleX": 0.5},
         "RotationSkewX": 30.1, "RotationSkewY": 30.3, "ActionTag": 7, "UserData": "hat", "VisibleForFrame": 1},
        {"ctype": "SpriteObjectData", "Name": "b", "RotationSkewX": 30.1, "RotationSkewY": 30.4, "Tag": 3, "Alpha": 9,
         "CallBackName": "", "FileData": {"Path": "art/red.png"}})");

    const DQSprite* a = layout->getSubSprite("a");
    // Cut after two decimals, not rounded: 10.567 would round to 10.57, and -3.219 to -3.22. The
    // key "POSITION" is found although it is spelt "Position" elsewhere, so case doesn't matter in
    // keys.
    EXPECT_THAT(a->getPosition(), IsAt({10.56, -3.21}, 0.0001f));
    EXPECT_EQ(Vec2(a->getScaleX(), a->getScaleY()), Vec2(0.5, 1));
    EXPECT_EQ(a->getAnchorPoint(), Vec2());
    // A skew of 30.3 beside one of 30.1 is taken as the same angle and gets the value of X. For
    // "b" below the two are 0.3 apart, and 30.4 is kept.
    EXPECT_FLOAT_EQ(a->getRotationSkewY(), 30.1f);
    // A sprite keeps its ActionTag here and not as its user number. A LayoutOnly node does the
    // reverse, as "marker" shows in the next test.
    EXPECT_EQ(a->getAnimationActionTag(), 7);
    EXPECT_EQ(a->getUserNumber(), 0);
    EXPECT_EQ(a->getUserString(), "hat");
    EXPECT_FALSE(a->isVisible()) << "only the literal true is true";
    EXPECT_FALSE(a->isClickAble());

    const DQSprite* b = layout->getSubSprite("b");
    EXPECT_FLOAT_EQ(b->getRotationSkewY(), 30.4f);
    EXPECT_EQ(b->getTag(), 3);
    EXPECT_EQ(b->getSavedOpacity(), 9);
    // An empty CallBackName is enough to make the node clickable; what counts is that the key is
    // there. "a" has no such key and can't be clicked.
    EXPECT_TRUE(b->isClickAble() && b->isTouchSwallowsTouches() && !b->getClickEffect());
    EXPECT_EQ(b->getCustomizeTouchRect(), Rect(0, 0, 40, 40));
}

TEST_F(Layouts, SkippedNodesTakeTheirChildrenAndLeaveNoGap) {
    DQLayerJson* layout = show(R"(
        {"ctype": "PanelObjectData", "Name": "first", "Children": [{"ctype": "TextObjectData", "Name": "inner"}]},
        {"ctype": "panelobjectdata", "Name": "unknown", "Children": [{"ctype": "PanelObjectData", "Name": "lost"}]},
        {"ctype": "SpriteObjectData", "Name": "guide", "EditorOnly": true, "Children": [{"ctype": "PanelObjectData"}]},
        {"ctype": "KVSpineObjectData", "Name": "ghost", "JsonFile": {"Path": "none.json"}},
        {"ctype": "ParticleObjectData", "Name": "smoke", "FileData": {"Path": "none.plist"}},
        {"ctype": "GameMapObjectData", "Name": "maze", "FileData": {"Path": "none.tmx"}},
        {"ctype": "SpriteObjectData", "Name": "marker", "LayoutOnly": true, "ActionTag": 7},
        {"ctype": "ProjectNodeObjectData", "Name": "hole", "FileData": {"Path": "none.json"}},
        {"ctype": "ProjectNodeObjectData", "Name": "itself", "FileData": {"Path": "shown.json"}},
        {"ctype": "ProjectNodeObjectData", "Name": "nested", "FileData": {"Path": "layouts/badge.json"}})");

    // The type names are matched with their case, so "panelobjectdata" is unknown and takes "lost"
    // with it. A missing skeleton, particle or map file drops the node, but a nested layout that
    // can't be loaded, or that is the layout itself, stays as an empty node, so code that looks it
    // up by name still finds it.
    EXPECT_THAT(namesIn(layout), ElementsAre("first", "inner", "marker", "hole", "itself", "nested"));
    // The seventh child in the file but the second one built, and 20 is the order of a second
    // child, as for "b" in NodesCanBeReplacedAndRemoved. The five skipped nodes before it use up
    // no number.
    EXPECT_EQ(layout->getSubNode("marker")->getLocalZOrder(), 20);
    EXPECT_EQ(layout->getSubNode("marker")->getUserNumber(), 7);
    // LayoutOnly makes a plain node of what would otherwise be a sprite.
    EXPECT_FALSE(layout->findSubNode<DQBase>("marker"));
    EXPECT_EQ(layout->getSubLayerJson("hole")->getChildCount(), 0);
    EXPECT_EQ(layout->getSubLayerJson("itself")->getChildCount(), 0);
    EXPECT_THAT(namesIn(layout->getSubLayerJson("nested")), ElementsAre("gem"));
    EXPECT_THAT(game.events().missing,
                testing::IsSupersetOf({"shown.json: unknown", "none.json", "none.plist", "none.tmx"}));
    // An EditorOnly node is left out on purpose, so it must not be reported like an unknown one.
    EXPECT_THAT(game.events().missing, testing::Not(testing::Contains("shown.json: guide")));
}

TEST_F(Layouts, FailedLookupsAreReportedUnlessAskedQuietly) {
    DQLayerJson* layout = show(R"(
        {"ctype": "PanelObjectData", "Name": "star", "Children": [{"ctype": "SpriteObjectData", "Name": "star"}]},
        {"ctype": "TextObjectData", "Name": "title"})");

    // Two nodes share this name. A lookup by name gives the first in the list, the panel, while
    // the sprite can still be reached by index.
    EXPECT_EQ(layout->getSubNode("star"), layout->getSubNodeByIndex(0));
    EXPECT_STREQ(layout->getSubKeyByNode(layout->getSubNodeByIndex(1)), "star");
    EXPECT_FALSE(layout->getSubKeyByNode(layout));
    // Three entries, so the valid indexes are 0 to 2.
    EXPECT_FALSE(layout->getSubNodeByIndex(-1) || layout->getSubNodeByIndex(3));
    EXPECT_FALSE(layout->hasSubNode("Star") || layout->findSubNode<DQSprite>("title"));
    EXPECT_THAT(game.events().missing, IsEmpty());

    // The lookup stops at the first "star", a panel, and doesn't go on to the sprite of the same
    // name. A node of the wrong type is reported like a missing one.
    EXPECT_FALSE(layout->getSubSprite("star"));
    EXPECT_FALSE(layout->setSubNodeOnClick(
        "title", [](Node*, DQTouchEvent*) {}, DQLayerJson::kNoEffects, 0, true));
    EXPECT_THAT(game.events().missing, ElementsAre("shown.json: star", "shown.json: title"));
}

TEST_F(Layouts, NodesCanBeReplacedAndRemoved) {
    DQLayerJson* layout = show(R"(
        {"ctype": "PanelObjectData", "Name": "a", "Children": [{"ctype": "SpriteObjectData", "Name": "inA"}]},
        {"ctype": "PanelObjectData", "Name": "b", "Tag": 4, "Position": {"X": 9}, "Alpha": 50},
        {"ctype": "PanelObjectData", "Name": "c"})");

    Node* alike = Node::create();
    // The name comes from the very node that is being replaced, so it has to stay readable while
    // that node goes away. With true, position and opacity are carried over.
    layout->replaceSubNode(layout->getSubNode("b")->getName(), alike, true);
    EXPECT_EQ(alike->getPositionX(), 9);
    EXPECT_EQ(alike->getOpacity(), 50);

    Node* plain = Node::create();
    // With false, the new node takes only the place of the old one: name, tag and drawing order,
    // but not its position.
    layout->replaceSubNode("b", plain, false);
    EXPECT_EQ(layout->getChildByTag(4), plain);
    EXPECT_EQ(plain->getName(), "b");
    EXPECT_EQ(plain->getLocalZOrder(), 20);
    EXPECT_EQ(plain->getPositionX(), 0);
    EXPECT_FALSE(alike->getParent());

    // Puts an entry in the list without adding the node to the tree, so replacing it below has no
    // parent to work with.
    layout->setSubNode("loose", Node::create());
    layout->replaceSubNode("loose", alike, false);
    EXPECT_EQ(layout->getSubNode("loose"), alike) << "an entry outside the tree";

    layout->addSubNode("alsoA", layout->getSubNode("a"));
    layout->removeSubNode("a", true);
    // Removing a node clears the entries of everything below it and any other name it was listed
    // under.
    EXPECT_THAT(namesIn(layout), ElementsAre("b", "c", "loose")) << "neither its child nor its second name";
    EXPECT_EQ(layout->getChildCount(), 2);
}

TEST_F(Layouts, WhatIsNoLayoutGivesNullAndIsReportedAndLogged) {
    EXPECT_FALSE(DQLayerJson::create("none.json"));
    EXPECT_TRUE(logged("\"none.json\""));
    // A whole layout, but longer than any layout should be: refused for its size alone.
    writeLayout("whole.json", "");
    ASSERT_TRUE(DQLayerJson::create("whole.json"));
    // JSON allows spaces at the end, so the text stays valid and only its length can be the cause
    // of the refusal.
    const std::string padded = Files::instance().read("whole.json", Files::kMostLayoutBytes).value() +
                               std::string(DQLayerJson::kLargestFileBytes, ' ');
    for (const std::string& text :
         {""s, "plain words"s, "[1]"s, R"({"Content": {"Content": {"ObjectData": {"Chil)"s,
          R"({"Content": {"ObjectData": {}}})"s, R"({"Content": {"Content": {"ObjectData": 3}}})"s, padded}) {
        // Cuts the padded text at its first double space, or a failure would print all the
        // padding. Where there is none, find() gives npos and the whole text is shown.
        const std::string shown = text.substr(0, text.find("  "));
        scratch.write("bad.json", text);
        // Drops what earlier texts left behind, so the check below sees exactly one report for
        // this one.
        game.takeEvents();
        EXPECT_FALSE(DQLayerJson::create("bad.json")) << shown;
        EXPECT_THAT(game.events().missing, ElementsAre("bad.json")) << shown;
        EXPECT_THAT(game.events().log, testing::Contains(testing::HasSubstr("\"bad.json\""))) << shown;
    }
}

// ---- What a layout builds, counting what it nests ----

/// The nodes under a node, those of nested layouts among them.
int nodesUnder(const Node* node) {
    int count = 0;
    // Counts a child and all below it, but not the node it was called with.
    for (const Node* child : node->getChildren()) count += 1 + nodesUnder(child);
    return count;
}

/// `count` nodes of the newer format, each a nested layout of `file` when one is given.
std::string nodes(int count, const std::string& file = "") {
    std::string list;
    for (int each = 0; each < count; ++each) {
        // The object is left open here, as a nested layout still needs its FileData; the next line
        // closes it either way.
        list += format(R"(%s{"ctype": "%s", "Name": "n%i")", each ? "," : "",
                       file.empty() ? "SpriteObjectData" : "ProjectNodeObjectData", each);
        list += file.empty() ? "}" : R"(, "FileData": {"Path": ")" + file + "\"}}";
    }
    return list;
}

int linesWith(const std::vector<std::string>& log, const std::string& text) {
    return static_cast<int>(
        std::ranges::count_if(log, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

TEST_F(Layouts, NestedLayoutsPastTheBudgetAreLeftOutWholeAndNamedOnce) {
    // Seventy of seventy of one: past the budget after nineteen of the middle ones.
    writeLayout("leaf.json", nodes(1));
    writeLayout("middle.json", nodes(70, "leaf.json"));
    DQLayerJson* layout = show(nodes(70, "middle.json"));
    EXPECT_LE(nodesUnder(layout), DQLayerJson::kMostNodes);
    // Every file counts its root as well: the leaf is 2 nodes and the middle one 71, or 71 + 70 *
    // 2 = 211 with its leaves. The outer file's 71 and nineteen times 211 make 4080, which leaves
    // 16 of 4096, too few for the 71 of "n19".
    EXPECT_EQ(layout->getSubLayerJson("n18")->getChildCount(), 70);
    EXPECT_EQ(layout->getSubLayerJson("n19")->getChildCount(), 0);
    EXPECT_EQ(layout->getSubLayerJson("n69")->getChildCount(), 0);
    // Fifty-one layouts are left out, but the reason is logged once and not for each.
    EXPECT_EQ(linesWith(game.events().log,
                        "\"middle.json\" cannot be used: it holds 71 nodes, more than the 16 left of "
                        "the 4096 that \"shown.json\" may build with all it nests"),
              1);

    // Few nodes, but each nesting reads the whole file again.
    constexpr int kPadding = 600'000;
    writeLayout("long.json", nodes(1) + std::string(kPadding, ' '));
    layout = show(nodes(5, "long.json"));
    // Three readings of about 600,000 bytes fit into 2,097,152; the fourth would need about
    // 2,400,000.
    EXPECT_EQ(layout->getSubLayerJson("n2")->getChildCount(), 1);
    EXPECT_EQ(layout->getSubLayerJson("n3")->getChildCount(), 0);
    EXPECT_EQ(linesWith(game.events().log, "\"long.json\" cannot be used: it is 600"), 1);
    EXPECT_TRUE(logged("the bytes left of the 2097152 that \"shown.json\" may read of the layouts it nests"));
}

TEST_F(Layouts, ALayoutOfMoreNodesThanTheBudgetIsRefusedInEitherFormat) {
    std::string widgets;
    // Each widget brings its own leading comma, which is why the list below opens with an empty
    // {}.
    for (int each = 0; each < DQLayerJson::kMostNodes; ++each) widgets += R"(,{"classname": "ImageView"})";
    const std::pair<const char*, std::string> cases[] = {
        {"newer",
         R"({"Content": {"Content": {"ObjectData": {"Children": [)" + nodes(DQLayerJson::kMostNodes) + "]}}}}"},
        {"older", R"({"widgetTree": {"classname": "Panel", "children": [{})" + widgets + "]}}"},
    };
    for (const auto& [format, text] : cases) {
        scratch.write("many.json", text);
        // Here the file itself is over the limit, so nothing is built, unlike a nested layout,
        // which leaves an empty node behind.
        EXPECT_FALSE(DQLayerJson::create("many.json")) << format;
        // Only the first three digits are compared, since the two formats need not reach the same
        // total.
        EXPECT_TRUE(logged("\"many.json\" cannot be used: it holds 409")) << format;
        game.takeEvents();
    }
}

TEST_F(Layouts, EveryLayoutOfThePackBuildsWellWithinTheBudget) {
    int counted = 0;
    for (const auto& file : std::filesystem::directory_iterator(paths::asset("game/json"))) {
        const std::string name = "game/json/" + file.path().filename().string();
        DQLayerJson* layout = DQLayerJson::create(name);
        ASSERT_TRUE(layout) << name;
        // The factor keeps each file to a quarter of the budget, 1024 nodes, so the limit has room
        // to spare.
        EXPECT_LE(nodesUnder(layout) * 4, DQLayerJson::kMostNodes) << name;
        ++counted;
    }
    // Guards against an empty folder, with which the loop would pass without checking anything.
    EXPECT_GT(counted, 30);
}

/// Every number and text of both sample layouts is given a value of another type, or an absurd one, in turn.
TEST_F(Layouts, NoWrongValueCrashesOrHangs) {
    const char* const wrong[] = {"null", "[{}]", "-1e30", "\"text\"", "1e30", "0"};
    // Runs on across both samples, so the six wrong values keep rotating and each place gets one
    // of them.
    std::size_t turn = 0;
    for (const char* sample : {"layouts/every-kind.json", "layouts/older.json"}) {
        const std::string text = Files::instance().read(sample, Files::kMostLayoutBytes).value();
        for (auto at = text.find("\": "); at != text.npos; at = text.find("\": ", at + 1)) {
            // Skips the quote, the colon and the space to reach the first character of the value.
            const std::size_t start = at + 3;
            // Objects and arrays stay whole; the values inside them are found by later rounds of
            // the search.
            if (text[start] == '{' || text[start] == '[') continue;

            // The value ends at the next comma or brace. A text that holds a comma is cut there,
            // which can leave broken JSON, and null is then a fair answer.
            const std::size_t end = text.find_first_of(",}", start);
            scratch.write("bad.json", text.substr(0, start) + wrong[turn++ % std::size(wrong)] + text.substr(end));
            DQLayerJson* layout = DQLayerJson::create("bad.json");
            if (!layout) continue;

            // A wrong value may do harm only once it is used, so the layout is also played and
            // drawn for a frame.
            add(layout)->playAllAnimation();
            game.step();
            layout->removeFromParent();
        }
    }
    // Makes sure that the search pattern still matches the samples; if their spacing changed, the
    // loop could pass without trying a value.
    EXPECT_GT(turn, 250u);
}

}  // namespace
