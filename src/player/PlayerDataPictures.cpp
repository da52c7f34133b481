#include <algorithm>
#include <cstdint>
#include <span>

#include "app/GRUtils.h"
#include "bridge/DQUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/RenderTexture.h"
#include "framework/DQSprite.h"
#include "player/PlayerData.h"
#include "player/Stored.h"

using namespace engine;
using namespace stored;

namespace {

using Canvases = PlayerData::Canvases;
using Sprites = PlayerData::Sprites;

constexpr int kGrooms = 4;
constexpr int kLetters = 5;

constexpr const char* kMakeupParts[] = {"modelBlusher", "modelLip", "modelShadow", "modelLiner", "modelLash"};
constexpr const char* kHairParts[] = {"modelDrawnHair", "modelDrawnBackHair"};

std::string inPictureFolder(const std::string& file) { return DQUtils::getTemporaryFolderPath() + file; }

/// A saved picture as large as the game writes it. Its bytes may be twice its pixels', room enough for a PNG that
/// packed nothing, and a file of more is damage that is never read.
constexpr Image::Budget savedAs(std::uint32_t width, std::uint32_t height) {
    constexpr std::uintmax_t kHeaders = 64 * 1024;
    return {.width = width,
            .height = height,
            .bytes = 2 * std::uintmax_t{width} * height * Image::kBytesPerPixel + kHeaders};
}

/// The studio's photo layer, whatever the window.
constexpr Image::Budget kPhotoBudget = savedAs(760, 640);
/// The canvases over the doll's painted parts, which the pack's pictures of each part share.
constexpr Image::Budget kMakeupBudget = savedAs(260, 190);
constexpr Image::Budget kHairBudget = savedAs(460, 720);

/// Null when there is no such file, or when it is past the budget or damaged, which the decoder logs by name. When
/// one is `lookedFor`, its absence is logged; so is always a link that leads to no file. The file may have been
/// rewritten, so a cached texture of it is not trusted.
DQSprite* loadSavedPicture(const std::string& file, const Image::Budget& budget, bool premultiply,
                           bool lookedFor = false) {
    const std::string path = inPictureFolder(file);
    if (!GRUtils::isFileExists(path)) {
        if (Files::isBrokenLink(path)) {
            log("PlayerData :: the saved picture %s is a link that leads to no file", path.c_str());
        } else if (lookedFor) {
            log("PlayerData :: the saved picture %s is missing", path.c_str());
        }
        return nullptr;
    }
    TextureCache& cache = TextureCache::instance();
    cache.forgetTexture(path);
    if (!premultiply) Image::setPremultiplyAlphaOff();
    const Ref<Image> image = Image::load(path, budget);
    if (!premultiply) Image::setPremultiplyAlphaOn();
    // The sprite finds the texture cached under the file's name, which is how the doll takes it up again.
    return image && cache.addImage(*image, path) ? DQSprite::create(path, premultiply) : nullptr;
}

/// A canvas holds its colours multiplied by alpha. A file that is multiplied again on loading must hold them without,
/// or the soft edge of every stroke comes back dark.
bool saveWithPlainColors(RenderTexture& canvas, const std::string& file) {
    const Ref<Image> image = canvas.newImage();
    for (int y = 0; y < image->getHeight(); ++y) {
        for (int x = 0; x < image->getWidth(); ++x) {
            const Color4 color = image->getPixel(x, y);
            if (color.a == 0) continue;
            const auto plain = [&](int channel) {
                return static_cast<uint8_t>(std::min<int>(kOpaque, (channel * kOpaque + color.a / 2) / color.a));
            };
            image->setPixel(x, y, {plain(color.r), plain(color.g), plain(color.b), color.a});
        }
    }
    return image->saveToFile(inPictureFolder(file));
}

/// One doll's make-up or drawn hair: a picture for each part, and the flag that calls them valid.
struct Painting {
    Flag isValid;
    const char* prefix;
    std::span<const char* const> parts;
    const char* ending;
    bool loadsPremultiplied;
    Image::Budget budget;

    std::string fileOf(const char* part) const { return std::string(prefix) + part + ending; }

    void save(const Canvases& canvases) const {
        if (canvases.empty()) return;
        // Written over a valid painting, a save cut short would leave old and new parts that pass for one: the disk
        // hears that it is not valid before the first part is written. Alone, so that the rest of this frame's
        // writes still reach it together.
        if (read(isValid)) write(isValid, false);
        Store::instance().commit(isValid.key);
        bool saved = true;
        for (std::size_t index = 0; saved && index < std::min(canvases.size(), parts.size()); ++index) {
            RenderTexture* canvas = canvases[index];
            const std::string file = fileOf(parts[index]);
            saved = canvas && (loadsPremultiplied ? saveWithPlainColors(*canvas, file) : canvas->saveToFile(file));
            log("PlayerData :: is saved success model makeup pic : %i", saved);
        }
        write(isValid, saved);
    }

    /// One entry for each part, in order.
    Sprites loadByPart() const {
        Sprites sprites(parts.size());
        if (!read(isValid)) return sprites;
        for (std::size_t index = 0; index < parts.size(); ++index)
            sprites[index] = loadSavedPicture(fileOf(parts[index]), budget, loadsPremultiplied, true);
        return sprites;
    }

    /// Only the pictures there are.
    Sprites load() const {
        Sprites sprites = loadByPart();
        std::erase(sprites, nullptr);
        return sprites;
    }

    /// The flag goes with the pictures, so that what a save cut short leaves behind is never taken for them.
    void deleteFiles() const {
        for (const char* part : parts) DQUtils::deleteFile(inPictureFolder(fileOf(part)));
        write(isValid, false);
    }
};

constexpr Painting kCustomerMakeup{kHasCustomerMakeup, "playerModelMakeup", kMakeupParts, ".png", false, kMakeupBudget};
constexpr Painting kCustomerHair{kHasCustomerHair, "", kHairParts, ".png", true, kHairBudget};
constexpr Painting kMatchMakeup{kHasMatchMakeup, "matchModelMakeup", kMakeupParts, ".png", false, kMakeupBudget};
constexpr Painting kMatchHair{kHasMatchHair, "", kHairParts, "Match.png", true, kHairBudget};

/// Answers a counter that runs from 1 to `last`, and moves it on.
int takeTurn(const Number& counter, int last) {
    const int turn = read(counter);
    write(counter, turn < last ? turn + 1 : 1);
    return turn;
}

std::string photoFile(int slot) { return format("photoShow%03i.png", slot); }

/// Slots are handed out in turn from the first: each one before the next to be handed out has been kept, and once a
/// photo is in a slot from the next on, the turn has come round and every slot has been kept.
bool wasPhotoKept(int slot) {
    const int next = read(kNextPhotoSlot);
    if (slot < next) return true;
    for (int later = std::max(next, 1); later <= PlayerData::kPhotoSlots; ++later) {
        if (GRUtils::isFileExists(inPictureFolder(photoFile(later)))) return true;
    }
    return false;
}

}  // namespace

void PlayerData::setPlayerModelMakeupSprite(const Canvases& canvases) { kCustomerMakeup.save(canvases); }
void PlayerData::setPlayerModelDrawnHairSprite(const Canvases& canvases) { kCustomerHair.save(canvases); }

void PlayerData::setMatchModelMakeupSprite(const Canvases& canvases) {
    if (isMatchGame()) kMatchMakeup.save(canvases);
}

void PlayerData::setMatchModelDrawnHairSprite(const Canvases& canvases) {
    if (isMatchGame()) kMatchHair.save(canvases);
}

Sprites PlayerData::getPlayerModelMakeupSprite() const { return kCustomerMakeup.load(); }
Sprites PlayerData::getPlayerModelDrawnHairSprite() const { return kCustomerHair.load(); }
Sprites PlayerData::getMatchModelMakeupSprite() const { return isMatchGame() ? kMatchMakeup.load() : Sprites{}; }
Sprites PlayerData::getMatchModelDrawnHairSprite() const { return isMatchGame() ? kMatchHair.load() : Sprites{}; }

Sprites PlayerData::getModelMakeupByPart(bool isMatch) const {
    if (!isMatch) return kCustomerMakeup.loadByPart();
    return isMatchGame() ? kMatchMakeup.loadByPart() : Sprites(std::size(kMakeupParts));
}

Sprites PlayerData::getModelDrawnHairByPart(bool isMatch) const {
    if (!isMatch) return kCustomerHair.loadByPart();
    return isMatchGame() ? kMatchHair.loadByPart() : Sprites(std::size(kHairParts));
}

void PlayerData::removeOldModelMakeupSprite(bool /*ignored*/) { kCustomerMakeup.deleteFiles(); }
void PlayerData::removeOldModelDrawnHairSprite(bool /*ignored*/) { kCustomerHair.deleteFiles(); }
void PlayerData::removeMatchModelMakeupSprite(bool /*ignored*/) { kMatchMakeup.deleteFiles(); }
void PlayerData::removeMatchModelDrawnHairSprite(bool /*ignored*/) { kMatchHair.deleteFiles(); }

void PlayerData::resumeOldModelMakeupSprite(bool flush) { write(kHasCustomerMakeup, true, flush); }
void PlayerData::resumeOldModelDrawnHairSprite(bool flush) { write(kHasCustomerHair, true, flush); }
void PlayerData::resumeMatchModelMakeupSprite(bool flush) { write(kHasMatchMakeup, true, flush); }
void PlayerData::resumeMatchModelDrawnHairSprite(bool flush) { write(kHasMatchHair, true, flush); }

int PlayerData::getPhotoManModelNo() { return takeTurn(kNextGroom, kGrooms); }
int PlayerData::getSavedPhotoNo() { return takeTurn(kNextPhotoSlot, kPhotoSlots); }
int PlayerData::getPhotoMessageNo() { return takeTurn(kNextLetter, kLetters); }

void PlayerData::setPhotoPic(int slot) { DQUtils::saveLastScreenShot(inPictureFolder(photoFile(slot)), false, false); }
void PlayerData::removeSavedPhoto(int slot) { write(kNextPhotoSlot, slot); }
DQSprite* PlayerData::getPhotoSprite(int slot) const {
    return loadSavedPicture(photoFile(slot), kPhotoBudget, false, wasPhotoKept(slot));
}
