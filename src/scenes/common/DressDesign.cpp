/*
 * Packs a style and a colour into one number, and turns that number into picture files and tool
 * keys. sewOn uses the file names to build a whole dress on a form, with each picture placed as
 * the layout's node of that piece is.
 */
#include "scenes/common/DressDesign.h"

#include "app/GRUtils.h"
#include "engine/core/Text.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"

using namespace engine;

namespace {

constexpr int kCodesPerStyle = 100;

}  // namespace

int DressDesign::codeOf(int style, int colour) { return style * kCodesPerStyle + colour; }

// In C++ -1 / 100 is 0, which would pass for the first style, so kNone is tested first.
int DressDesign::styleOf(int code) { return code == kNone ? kNone : code / kCodesPerStyle; }

// Needs no test for kNone, because -1 % 100 is -1 again.
int DressDesign::colourOf(int code) { return code % kCodesPerStyle; }

std::string DressDesign::pictureOf(const std::string& folder, int code) {
    return folder + format("%03i_%02i.png", code / kCodesPerStyle + 1, colourOf(code));
}

std::string DressDesign::toolKeyOf(const std::string& partKey, int code) {
    return partKey + format("%03i_%03i", code / kCodesPerStyle + 1, colourOf(code));
}

void DressDesign::sewOn(DQSprite* form, const std::vector<int>& design, const DQLayerJson* layout) {
    if (!form || !layout) return;

    for (const Piece& piece : kPieces) {
        // A short or empty design leaves out its missing parts instead of being read past its end.
        if (piece.part >= std::ssize(design)) continue;
        const std::string file = pictureOf(piece.folder, design[piece.part]);
        const Node* place = layout->getSubNode(piece.node);
        DQSprite* sprite = place && GRUtils::isFileExists(file) ? DQSprite::create(file) : nullptr;
        if (!sprite) continue;

        sprite->setPosition(place->getPosition());
        sprite->setScale(place->getScaleX(), place->getScaleY());
        // The layout's z order, not the order of kPieces, decides which picture covers which.
        form->addChild(sprite, place->getLocalZOrder());
    }
}
