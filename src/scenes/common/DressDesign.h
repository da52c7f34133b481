#pragma once

#include <array>
#include <string>
#include <vector>

class DQLayerJson;
class DQSprite;

/// A dress that the player designed is three codes, for its coat, its dress and its drape. A code is style x 100 +
/// colour, with styles from 0 and colours from 1.
namespace DressDesign {

inline constexpr const char* kLayout = "game/json/p008_diy.json";
/// The dress form that a design is shown on outside the designer.
inline constexpr const char* kFormPicture = "game/p008_diy/size005.png";

inline constexpr int kStyleCount = 5;
inline constexpr int kColourCount = 9;
/// The code, style or colour of a part that is not chosen.
inline constexpr int kNone = -1;

enum Part : int { kCoat, kDress, kDrape, kPartCount };

/// What the tool keys of each part begin with.
inline constexpr std::array<const char*, kPartCount> kPartKeys{"dress01Buttom", "dress02Buttom", "dress03Buttom"};

/// One of the pictures that a design is made of; the drape has two, before and behind the dress.
struct Piece {
    Part part;
    /// Its sprite, both on the doll and in the designer's layout.
    const char* node;
    const char* folder;
};
inline constexpr Piece kPieces[] = {{kCoat, "modelDIYCoat", "game/p008_diy/coat/coat/"},
                                    {kDress, "modelDIYDress", "game/p008_diy/dress/dress/"},
                                    {kDrape, "modelDIYDressDrUp", "game/p008_diy/dressDr/dressDrUp/"},
                                    {kDrape, "modelDIYDressDrDown", "game/p008_diy/dressDr/dressDrDown/"}};

int codeOf(int style, int colour);
int styleOf(int code);
int colourOf(int code);

/// The code's file in a folder of pictures or thumbnails: 203 is "003_03.png". There is no file for `kNone`.
std::string pictureOf(const std::string& folder, int code);
/// The code's row in the tool table: 207 of the dress is "dress02Buttom003_007".
std::string toolKeyOf(const std::string& partKey, int code);

/// Adds a design's pictures to a sprite of `kFormPicture`, where the designer's `layout` has them. One without a file
/// is left out.
void sewOn(DQSprite* form, const std::vector<int>& design, const DQLayerJson* layout);

}  // namespace DressDesign
