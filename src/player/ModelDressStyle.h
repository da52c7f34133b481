#pragma once

/// The slots of a doll's dress vector. Most hold an item's index, which is its picture's number less 1, or -1.
namespace ModelDressStyle {
enum Slot : int {
    kSkin = 0,
    kHair = 1,
    kEye = 2,
    kLip = 3,
    kEarrings = 4,
    kNecklace = 5,
    kDress = 6,
    kTiara = 7,
    kVeil = 8,
    kShoe = 9,
    kGlove = 10,
    kHandFlowers = 11,
    kDesignedDress = 12,  ///< The design's number counted from 1.
    kCount = 13,
};
}  // namespace ModelDressStyle

/// The slots of a doll's defaults vector: what she came in.
namespace ModelDefault {
enum Slot : int { kHair = 0, kDress = 1, kShoe = 2, kCount = 3 };
}  // namespace ModelDefault
