/*
 * Sets up a window-sized node whose middle anchor still matters for scale and rotation, though
 * placement ignores it.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer* Layer::create() { return makeAndInit<Layer>(); }

Layer::Layer() {
    setIgnoresAnchor(true);
    Node::setAnchorPoint(kAnchorMiddle);
}

bool Layer::init() {
    setContentSize(Director::instance().getWindowSize());
    return true;
}

}  // namespace engine
