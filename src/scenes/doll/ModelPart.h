/*
 * Gives the code that dresses, paints and saves the doll one shared set of names for her nodes.
 * The strings have to match the layout letter for letter, odd spellings included, because parts
 * are looked up by them at run time. The two arrays also fix the order in which painted pictures
 * are stored and put back, so reordering them would place saved paint on the wrong parts.
 */
#pragma once

/// The keys of a doll's parts: their names in "game/json/modelLayer.json". The half body has those of the head only.
namespace ModelPart {

inline constexpr const char* kHair = "modelHair";
inline constexpr const char* kBackHair = "modelBackHair";
inline constexpr const char* kDrawnHair = "modelDrawnHair";
inline constexpr const char* kDrawnBackHair = "modelDrawnBackHair";

inline constexpr const char* kEye = "modelEye";
// Not in kMakeup, so these lashes are neither painted nor saved.
inline constexpr const char* kPlainLash = "modelLashDefault";
inline constexpr const char* kBlusher = "modelBlusher";
inline constexpr const char* kLip = "modelLip";
inline constexpr const char* kShadow = "modelShadow";
inline constexpr const char* kLiner = "modelLiner";
inline constexpr const char* kLash = "modelLash";

inline constexpr const char* kEarring = "modelEarrings";
inline constexpr const char* kBackEarring = "modelEarrings_01";
inline constexpr const char* kNecklace = "modelNecklace";
inline constexpr const char* kTiara = "modelTiara";
inline constexpr const char* kVeil = "modelVeil";

inline constexpr const char* kDress = "modelDress";
inline constexpr const char* kDressBehind = "modelDress_s";
inline constexpr const char* kDressOverlay = "modelDress_01";
inline constexpr const char* kDesignCoat = "modelDIYCoat";
inline constexpr const char* kDesignDress = "modelDIYDress";
inline constexpr const char* kDesignUpperDrape = "modelDIYDressDrUp";
inline constexpr const char* kDesignLowerDrape = "modelDIYDressDrDown";

inline constexpr const char* kArms = "modeArmlWhole";
inline constexpr const char* kGloves = "modelGloves";
inline constexpr const char* kUpperGloves = "modelGloves_s";
inline constexpr const char* kFlowers = "modelFlower";
inline constexpr const char* kShoes = "modelShoe";

/// The painted parts, in the order in which they are saved.
inline constexpr const char* kMakeup[] = {kBlusher, kLip, kShadow, kLiner, kLash};
// Front, then back: saving writes the pair in this order, and addModelDrawnHair reads it by index.
inline constexpr const char* kHairColour[] = {kDrawnHair, kDrawnBackHair};

}  // namespace ModelPart
