/*
 * Checks the geometry and search helpers on small trees of boxes, without a running game.
 * Positions and scales are chosen so that the expected world values can be worked out by hand.
 */
#include "bridge/DQUtils.h"
#include "engine/scene/Node.h"
#include "support/Matchers.h"

using namespace engine;

namespace {

// Makes a box of 50 by 50. Without a parent it is the root of a tree, and the tag is then not
// used.
Node* addBox(Node* parent, Vec2 position, int tag = Node::kNoTag) {
    Node* box = Node::create();
    box->setContentSize({50, 50});
    box->setPosition(position);
    if (parent) parent->addChild(box, 0, tag);
    return box;
}

TEST(Angles, RunCounterClockwiseThroughAllQuarters) {
    // The angle is that of the first point seen from the second. Two equal points have no
    // direction and give 180.
    const std::pair<Vec2, float> directions[] = {{{1, 0}, 0},    {{1, 1}, 45},   {{0, 1}, 90},
                                                 {{-1, 1}, 135}, {{-1, 0}, 180}, {{-1, -1}, 225},
                                                 {{0, -1}, 270}, {{1, -1}, 315}, {{0, 0}, 180}};
    for (const auto& [way, degrees] : directions) {
        EXPECT_NEAR(DQUtils::twoPointDegreeNormal(way + Vec2(5, 7), {5, 7}), degrees, 0.001);
    }
    // Goes the short way across zero: from 350 to 10 is 20 and not 340.
    EXPECT_EQ(DQUtils::subDegree(10, 350), 20);
    EXPECT_EQ(DQUtils::subDegree(0, 90), 90);
}

TEST(Nodes, BoxesAreMeasuredInTheWorld) {
    const AutoreleaseScope scope;
    Node* root = addBox(nullptr, {100, 100});
    root->setScale(2, 3);
    Node* near = addBox(root, {10, 10});
    Node* far = addBox(root, {100, 0});
    far->setScale(2);

    EXPECT_EQ(DQUtils::getNodeToWorldScale(far), Vec2(4, 6));
    // In the world, near spans (120, 130) to (220, 280) and far (300, 100) to (500, 400). The null
    // ends the list: with the root counted in, the box would begin at x = 100.
    EXPECT_EQ(DQUtils::combineAABBInWorld(near, far, nullptr, root), Rect(120, 100, 380, 300));
    Rect box = DQUtils::calculateAABBInWorld(near);
    // Zooming keeps the middle, here (170, 205), so a box of 100 by 150 grows to 200 by 300 around
    // it.
    EXPECT_EQ(DQUtils::zoomRect(box, 2), Rect(70, 55, 200, 300));
}

TEST(Nodes, StayInPlaceWhenTheirAnchorMoves) {
    const AutoreleaseScope scope;
    Node* node = addBox(addBox(nullptr, {7, 9}), {100, 100});
    node->setAnchorPoint(kAnchorMiddle);
    node->setScale(2);
    DQUtils::setNodeAnchorPoint(node, {0, 0});
    // Half of 50 at scale 2 is 50, so the lower left corner lay at 100 - 50.
    EXPECT_THAT(node->getPosition(), IsAt({50, 50}));

    // Two different angles skew the box, so a correction that knows just one rotation would move
    // the corner.
    node->setRotationSkew(30, 50);
    const Vec2 corner = node->toWorldSpace({0, 50});
    DQUtils::setNodeAnchorPoint2(node, {1, 0.25});
    EXPECT_THAT(node->toWorldSpace({0, 50}), IsAt(corner));
}

TEST(Nodes, ASearchPrefersOwnChildrenToDeeperOnes) {
    const AutoreleaseScope scope;
    Node* root = addBox(nullptr, {});
    // The deeper box is added first and has the same tag, so it would win if the search went down
    // before looking at the other children.
    Node* deep = addBox(addBox(root, {}), {}, 5);
    deep->setName("veil01");
    Node* own = addBox(root, {}, 5);

    EXPECT_EQ(DQUtils::findChildByTag(root, 5), own);
    EXPECT_EQ(DQUtils::findChildByTag(root, 6), nullptr);
    EXPECT_EQ(DQUtils::findChildByNameStartWith(root, "veil"), deep);
    root->setVisible(false);
    // The node itself is still visible; its hidden ancestor decides.
    EXPECT_FALSE(DQUtils::isVisibleInParent(deep));
}

}  // namespace
