/*
 * Builds a row of dots, one child sprite per page, plus one highlight sprite that is laid over the
 * chosen dot. Any change of pictures or count goes through recreateSprites, which discards the
 * children and leaves the highlight hidden, so setSelectIndex has to follow before a dot is
 * marked. Each dot's tag is its index, and that is how a selection finds it.
 */
#include "framework/DQTrackBar.h"

#include "framework/DQSprite.h"

using namespace engine;

namespace {

constexpr int kDotZ = 0;
constexpr int kSelectedDotZ = 1;

}  // namespace

DQTrackBar* DQTrackBar::create() { return makeAndInit<DQTrackBar>(); }

bool DQTrackBar::init() {
    if (!DQLayer::init()) return false;
    setIgnoresAnchor(false);
    setAnchorPoint(kAnchorMiddle);
    return true;
}

DQTrackBar* DQTrackBar::clone(bool withCallbacks, bool /*withPlainChildren*/) {
    DQTrackBar* copy = create();
    if (!copy) return nullptr;

    copyProperties(this, copy, withCallbacks);
    // Set directly, before setSpriteFile, so that the copy builds its dots just once.
    copy->count_ = count_;
    copy->setSpriteFile(normalFile_, selectedFile_, dotScale_, spacing_);
    copy->setSelectIndex(selectedIndex_);
    return copy;
}

void DQTrackBar::setSpriteFile(const std::string& normalFile, const std::string& selectedFile, float scale,
                               float spacing) {
    normalFile_ = normalFile;
    selectedFile_ = selectedFile;
    dotScale_ = scale;
    spacing_ = spacing;
    recreateSprites();
}

void DQTrackBar::setCount(int count) {
    if (count < 1) return;
    count_ = count;
    recreateSprites();
    setSelectIndex(1);
}

void DQTrackBar::setSelectIndex(int index) {
    Node* dot = index >= 0 ? getChildByTag(index) : nullptr;
    if (!dot) return;

    // The old dot is shown before the new one is hidden, so choosing the same index again still
    // ends with that dot hidden under the highlight.
    if (Node* old = selectedIndex_ >= 0 ? getChildByTag(selectedIndex_) : nullptr) old->setVisible(true);
    selectedIndex_ = index;
    selectedDot_->setPosition(dot->getPosition());
    selectedDot_->setVisible(true);
    dot->setVisible(false);
}

void DQTrackBar::recreateSprites() {
    removeAllChildren();
    selectedDot_ = count_ > 0 && !normalFile_.empty() ? makeDot(selectedFile_) : nullptr;
    if (!selectedDot_) return;

    selectedDot_->setVisible(false);
    addChild(selectedDot_, kSelectedDotZ, kNoTag);
    const Size dotSize = selectedDot_->getBoundingBox().size;
    const float pitch = dotSize.width + spacing_;
    // With 3 dots 10 wide and a spacing of 4, the pitch is 14 and the width 3 * 14 - 4 = 38, as no
    // gap follows the last dot.
    setContentSize({static_cast<float>(count_) * pitch - spacing_, dotSize.height});

    for (int index = 0; index < count_; ++index) {
        DQSprite* dot = makeDot(normalFile_);
        if (!dot) return;
        dot->setPosition(static_cast<float>(index) * pitch, 0);
        addChild(dot, kDotZ, index);
    }
}

DQSprite* DQTrackBar::makeDot(const std::string& file) const {
    DQSprite* dot = DQSprite::create(file);
    if (!dot) return nullptr;
    dot->setScale(dotScale_);
    dot->setAnchorPoint({0, 0});
    return dot;
}
