// The opacity and the picture of single slots.

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/render/Image.h"
#include "engine/skeleton/Atlas.h"
#include "layout/DQSkeletonAnimation.h"
#include "layout/SlotAttachmentTextures.h"

using namespace engine;
using skeleton::Attachment;

namespace {

// Written into the atlas text and looked up again with `findRegion`, so both must use this one
// constant.
constexpr const char* kSlotPictureName = "dqattachment";
constexpr const char* kSlotTextureKey = "_slotTextureKey_";

float toShare(std::uint8_t opacity) { return opacity / 255.0f; }

std::uint8_t toByte(float share) { return static_cast<std::uint8_t>(std::clamp(share, 0.0f, 1.0f) * 255); }

/// An atlas whose one region is its whole page. A negative height before trimming turns the picture upside down.
std::string wholePageAtlas(const std::string& pageName, const std::string& pixelFormat, Size size, bool flipped) {
    // A page block followed by one region. For a flipped 64 x 32 picture the region keeps the size
    // 64, 32 but gets the orig 64, -32 and the offset 0, -32.
    return format("\n%s\nformat: %s\nfilter: Linear,Linear\nrepeat: none\n", pageName.c_str(), pixelFormat.c_str()) +
           format("%s\n  rotate: false\n  xy: 0, 0\n  size: %f, %f\n", kSlotPictureName, size.width, size.height) +
           (flipped ? format("  orig: %f, %f\n  offset: 0, %f\n", size.width, -size.height, -size.height)
                    : format("  orig: %f, %f\n  offset: 0, 0\n", size.width, size.height)) +
           "  index: -1\n";
}

/// Writes an upright image, or transparency, over a region of its page.
bool overwrite(const skeleton::AtlasRegion& region, const Image* image) {
    // `region.size` is the upright size. A rotated region of 30 x 10 takes up 10 x 30 on its page.
    const Size stored = region.rotated ? Size{region.size.height, region.size.width} : region.size;
    const Rect page{{}, region.page->size};
    if (!region.page->texture || stored.width < 1 || stored.height < 1) return false;
    const Vec2 farCorner = region.corner + Vec2{stored.width, stored.height};
    // Both corners must lie on the page, or the update would reach beyond the texture.
    if (!page.contains(region.corner) || !page.contains(farCorner)) return false;
    // There is no scaling: an image must have exactly the region's upright size.
    if (image && Size{image->getWidth(), image->getHeight()} != region.size) return false;

    const Ref<Image> pixels = Image::create(static_cast<int>(stored.width), static_cast<int>(stored.height));
    // Without an image the loop ends at once and the newly created pixels are written as they are.
    // For a rotated region the image is turned a quarter: with a width of 30, stored pixel (0, 0)
    // comes from (29, 0), so the image's last column becomes the first stored row.
    for (int y = 0; image && y < pixels->getHeight(); ++y) {
        for (int x = 0; x < pixels->getWidth(); ++x) {
            pixels->setPixel(x, y,
                             region.rotated ? image->getPixel(image->getWidth() - 1 - y, x) : image->getPixel(x, y));
        }
    }
    // This changes the page's texture itself, so everything drawn from the region shows the new
    // pixels, not just one slot.
    return region.page->texture->updateRegion(*pixels, static_cast<int>(region.corner.x),
                                              static_cast<int>(region.corner.y));
}

}  // namespace

void DQSkeletonAnimation::setSlotOpacity(std::string_view slot, std::uint8_t opacity) {
    // A running fade is not stopped. It goes on from the new value, or ends at its target on the
    // next step if the value is already past it.
    if (Slot* found = pose().findSlot(slot)) found->color.a = toShare(opacity);
}

std::uint8_t DQSkeletonAnimation::getSlotOpacity(std::string_view slot) {
    const Slot* found = pose().findSlot(slot);
    return found ? toByte(found->color.a) : kOpaque;
}

void DQSkeletonAnimation::slotFadeTo(std::string_view slot, float duration, std::uint8_t opacity) {
    Slot* found = pose().findSlot(slot);
    if (!found || duration <= 0 || opacity == toByte(found->color.a)) return;

    // Keeps at most one fade per slot. Two would both move the opacity in each step.
    stopSlotFadeTo(found);
    const float target = toShare(opacity);
    // The speed is signed, in shares per second: from 1.0 to opacity 51 (0.2) in 2 s it is -0.4.
    fades_.push_back({found, (target - found->color.a) / duration, target});
}

void DQSkeletonAnimation::stopSlotFadeTo(const Slot* slot) {
    std::erase_if(fades_, [slot](const SlotFade& fade) { return fade.slot == slot; });
}

void DQSkeletonAnimation::advanceFades(float dt) {
    for (const auto& [slot, speed, target] : fades_) {
        const float opacity = slot->color.a + speed * dt;
        // Stops at the target whichever way the fade runs: 0.3 at -0.4 per second would reach -0.1
        // after 1 s, and becomes 0.2.
        slot->color.a = speed > 0 ? std::min(opacity, target) : std::max(opacity, target);
    }
    // The exact comparison works because the clamping above stores the target value itself.
    std::erase_if(fades_, [](const SlotFade& fade) { return fade.slot->color.a == fade.target; });
}

void DQSkeletonAnimation::setSlotTexture(std::string_view slot, const std::string& pageName, const std::string& format,
                                         bool flipped) {
    Slot* found = pose().findSlot(slot);
    const Ref<Texture> texture = found ? loadAtlasPageTexture(pageName) : nullptr;
    if (!texture) return;

    const Size textureSize = texture->getContentSize();
    auto atlas =
        skeleton::Atlas::fromText(wholePageAtlas(pageName, format, textureSize, flipped), "", loadAtlasPageTexture);
    const skeleton::AtlasRegion* region = atlas ? atlas->findRegion(kSlotPictureName) : nullptr;
    if (!region) return;

    // With no region to stand in for, the picture keeps its own size and is centred on the bone.
    const Attachment* model = pose().findAttachment(*found, found->setup->attachment);
    // The setup attachment comes first, so that replacing the picture repeatedly keeps taking its
    // measures from the skeleton. What the slot shows now is only the fallback.
    if (!model) model = found->attachment;
    const bool hasModel = model && model->kind == Attachment::Kind::Region;
    // The picture takes over the model's placement and size, so a 200 x 200 texture in place of a
    // 100 x 100 region is drawn at 100 x 100.
    auto attachment = std::make_unique<Attachment>(
        hasModel ? Attachment::makeRegion(kSlotPictureName, *region, model->placement, model->size)
                 : Attachment::makeRegion(kSlotPictureName, *region, {}, textureSize));

    // Must come after the new attachment is made, since `model` may be the very picture that is
    // destroyed here.
    disposeSlotAttachment(*found);
    found->show(attachment.get());
    // The atlas is kept with the attachment because the attachment was made from its region.
    // Moving the pointer leaves the attachment at the address that the slot was given.
    slotPictures_.push_back({std::move(atlas), std::move(attachment)});
}

void DQSkeletonAnimation::setSlotTexture(std::string_view slot, Texture* texture, bool flipped) {
    if (!texture) return;
    // Registers the texture under a temporary name just for the call below, so that the overload
    // taking a page name does all the work.
    _addSlotAttachmentTexture(kSlotTextureKey, texture);
    setSlotTexture(slot, kSlotTextureKey, "RGBA8888", flipped);
    _removeSlotAttachmentTexture(kSlotTextureKey);
}

void DQSkeletonAnimation::clearSlotTexture(std::string_view slot) {
    Slot* found = pose().findSlot(slot);
    if (!found) return;
    disposeSlotAttachment(*found);
    // Also hides an attachment of the skeleton's own, which `disposeSlotAttachment` leaves alone.
    found->show(nullptr);
}

// Destroys what the slot shows only if it is a picture made by `setSlotTexture`. Other attachments
// are not in `slotPictures_`, and nothing happens to them.
void DQSkeletonAnimation::disposeSlotAttachment(Slot& slot) {
    const auto isShown = [&](const SlotPicture& picture) { return picture.attachment.get() == slot.attachment; };
    const auto shown = std::ranges::find_if(slotPictures_, isShown);
    if (shown == slotPictures_.end()) return;
    // Before the erase, so that the slot never points to a destroyed attachment.
    slot.show(nullptr);
    slotPictures_.erase(shown);
}

bool DQSkeletonAnimation::setSlotAttachmentTexture(std::string_view slot, const char* attachment, const Image* image) {
    const Slot* found = pose().findSlot(slot);
    const Attachment* chosen = found ? chooseAttachment(*found, attachment) : nullptr;
    return chosen && chosen->region && overwrite(*chosen->region, image);
}

bool DQSkeletonAnimation::setSlotAttachmentTexture(std::string_view slot, const char* attachment,
                                                   const std::string& imageFile) {
    const Ref<Image> image = Image::load(imageFile);
    // A failed load must stop here: passed on as null, it would blank the region.
    return image && setSlotAttachmentTexture(slot, attachment, image.get());
}

// A name that is not found is no failure: the choice falls back to what the slot shows, then to
// its setup attachment. The result is null only when that is missing too.
const Attachment* DQSkeletonAnimation::chooseAttachment(const Slot& slot, const char* name) {
    if (const Attachment* named = name ? pose().findAttachment(slot, name) : nullptr) return named;
    return slot.attachment ? slot.attachment : pose().findAttachment(slot, slot.setup->attachment);
}
