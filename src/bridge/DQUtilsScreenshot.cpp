#include <string>
#include <utility>

#include "bridge/DQGraphics.h"
#include "bridge/DQUtils.h"
#include "bridge/WireText.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParallaxNode.h"
#include "engine/scene/RenderTexture.h"

using namespace engine;

namespace {

constexpr const char* kTextureKey = "_K_DQ_SC";

// At most one of the two is set.
Ref<Image> last_screenshot_image;
std::string last_screenshot_fromfilename;
bool imageIsUnpremultiplied = false;

const char* endingFor(bool jpeg) { return jpeg ? ".jpg" : ".png"; }

/// The first of name, name-2, name-3 ... that no file has, made at once, so that another game saving into the same
/// album meanwhile moves on to the next. Photos saved within one second, or after the clock was set back, would
/// otherwise share a name. Empty when the folder takes none.
std::string claimPhotoName(const std::string& name, const char* ending) {
    std::string path = name + ending;
    for (int copy = 2;; ++copy) {
        switch (Files::claim(path)) {
            case Files::Claim::kMade: return path;
            case Files::Claim::kRefused: return "";
            case Files::Claim::kTaken: break;
        }
        path = name + "-" + std::to_string(copy) + ending;
    }
}

/// For as long as it lives, the part of a node that is to be photographed lies at the origin.
class CapturePose {
public:
    CapturePose(Node* node, Vec2 corner, bool screenPixels, float zoom)
        : node_(node),
          anchor_(node->getAnchorPoint()),
          position_(node->getPosition()),
          scale_(node->getScaleX(), node->getScaleY()) {
        node->setScale(scale_.x * zoom, scale_.y * zoom);
        node->setAnchorPoint({0, 0});
        node->setPosition(-corner * zoom);

        DQUtils::s_isCaptureScreen = true;
        DQUtils::s_isCaptureScreenFrameSize = screenPixels;
        DQUtils::s_isCaptureScreenOffset = node->getPosition();
        ParallaxNode::setVisitOffset(-node->getPosition());
    }

    ~CapturePose() {
        node_->setAnchorPoint(anchor_);
        node_->setPosition(position_);
        node_->setScale(scale_.x, scale_.y);

        DQUtils::s_isCaptureScreen = false;
        ParallaxNode::setVisitOffset({});
    }

    CapturePose(const CapturePose&) = delete;
    CapturePose& operator=(const CapturePose&) = delete;

private:
    Node* node_;
    Vec2 anchor_;
    Vec2 position_;
    Vec2 scale_;
};

}  // namespace

// ---- Capturing ----

Texture* DQUtils::captureScreen(Node* node, const Rect& rect, bool screenPixels) {
    Director& director = Director::instance();
    const Rect area = rect.size.width == 0 ? director.getVisibleRect() : rect;
    const float zoom = screenPixels ? director.view().getScale() : 1;
    const Size pixels = area.size * zoom;

    const AutoreleaseScope dropTheFilm;
    RenderTexture* film = RenderTexture::create(static_cast<int>(pixels.width), static_cast<int>(pixels.height),
                                                RenderTexture::DepthStencil::Depth24Stencil8);
    if (film) {
        const CapturePose pose(node, area.origin, screenPixels, zoom);
        film->beginWithClear(0, 0, 0, 0);
        node->visit(director.renderer(), Affine());
        film->end();
        director.renderer().render();
    }
    return captureScreenFromRender(film);
}

Texture* DQUtils::captureScreen(Node* node, bool screenPixels) { return captureScreen(node, Rect(), screenPixels); }

Texture* DQUtils::captureScreenFromRender(RenderTexture* render) {
    releaseLastScreenShot();
    if (render) last_screenshot_image = render->newImage();
    return getLastScreenShotTexture();
}

Texture* DQUtils::captureScreenFromFile(const std::string& path) {
    releaseLastScreenShot();
    last_screenshot_fromfilename = path;
    return getLastScreenShotTexture();
}

Image* DQUtils::getLastScreenShotImage() { return last_screenshot_image; }

Texture* DQUtils::getLastScreenShotTexture() {
    // Either is made again if a purge has dropped it.
    if (last_screenshot_image) return TextureCache::instance().addImage(*last_screenshot_image, kTextureKey);
    if (last_screenshot_fromfilename.empty()) return nullptr;
    return TextureCache::instance().addImage(last_screenshot_fromfilename);
}

void DQUtils::releaseLastScreenShot() {
    last_screenshot_image = nullptr;
    imageIsUnpremultiplied = false;
    TextureCache::instance().forgetTexture(kTextureKey);
    if (last_screenshot_fromfilename.empty()) return;
    TextureCache::instance().forgetTexture(std::exchange(last_screenshot_fromfilename, {}));
}

// ---- Saving ----

bool DQUtils::saveLastScreenShot(const std::string& path, bool rgb, bool unpremultiply) {
    if (last_screenshot_image) {
        if (unpremultiply && !std::exchange(imageIsUnpremultiplied, true)) {
            DQGraphics::unblendAlpha(last_screenshot_image);
        }
        return last_screenshot_image->saveToFile(path, rgb);
    }

    const std::string& file = last_screenshot_fromfilename;
    if (file.empty()) return false;
    if (!rgb || !endWith(file, ".png")) return copyFile(file, path);
    const Ref<Image> image = Image::load(file);
    return image && image->saveToFile(path, rgb);
}

std::string DQUtils::saveLastScreenShot(bool jpeg, bool unpremultiply) {
    const std::string folder = getTemporaryFolderPath();
    const std::string path = folder + "screenshot" + endingFor(jpeg);
    return !folder.empty() && saveLastScreenShot(path, jpeg, unpremultiply) ? path : "";
}

void DQUtils::saveLastScreenShotToSystemAlbum(const char* album, bool jpeg, bool unpremultiply) {
    std::string folder = callaction_retstr(ActionCode::kAlbumFolder, album);
    if (!folder.empty()) {
        if (!endWith(folder, "/")) folder += '/';
        const std::string name = folder + replaceAll(wire::orEmpty(album), "/", "") + getSystemYMDHMS();
        if (const std::string path = claimPhotoName(name, endingFor(jpeg)); !path.empty()) {
            // A photo that could not be saved gives its name back.
            if (saveLastScreenShot(path, jpeg, unpremultiply)) {
                callaction_void(ActionCode::kPictureSaved, path);
            } else {
                Files::remove(path);
            }
        }
    }
    callaction_void(ActionCode::kAlbumSaveEnded);
}
