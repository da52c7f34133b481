// Pictures that a tap may show next, decoded in the background while the player looks, so that the frame of the tap
// need not decode them.

#include "engine/core/Text.h"
#include "scenes/designer/P008.h"

using namespace engine;
using namespace DressDesign;

namespace {

constexpr const char* kAheadTimer = "picturesAhead";

/// The part's pieces in that code.
void addPieces(std::vector<std::string>& files, int part, int code) {
    for (const Piece& piece : kPieces)
        if (piece.part == part) files.push_back(pictureOf(piece.folder, code));
}

}  // namespace

void P008::keepThumbnailsAhead() {
    std::vector<std::string> files;
    for (const char* folder : DIY_Bottom_Thum_Path)
        for (int style = 0; style < kStyleCount; ++style) files.push_back(folder + format("%03i.png", style + 1));
    lasting_.add(files);
}

void P008::keepChoicesAhead(int part, int style) {
    if (part >= kPartCount) return;

    std::vector<std::string> files;
    // The pieces first: they take longest.
    for (int each = 0; each < kStyleCount; ++each) addPieces(files, part, codeOf(each, kFirstColour));
    if (style != kNone)
        for (int colour = 1; colour <= kColourCount; ++colour) addPieces(files, part, codeOf(style, colour));
    for (int each = 0; each < kStyleCount; ++each)
        for (int colour = 1; colour <= kColourCount; ++colour)
            files.push_back(pictureOf(DIY_Swatch_Path[part], codeOf(each, colour)));
    // Asked for by the frame rather than by the tap, which has enough to do.
    scheduleOnce(kAheadTimer, 0, [this, files = std::move(files)](float) { choices_.keepOnly(files); });
}
