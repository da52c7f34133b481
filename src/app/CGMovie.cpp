/*
 * Puts a black layer in a scene of its own and waits for the entering transition to finish before
 * handing the movie to the platform's player. When the player reports back, the layer moves on to
 * the welcome scene through the loading screen.
 */
#include "app/CGMovie.h"

#include "app/Loading.h"
#include "bridge/DQUtils.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr const char* kMovie = "movie/cg.mp4";
constexpr const char* kSkipPicture = "button/next.png";
constexpr float kSkipMargin = 20;

// The corner is measured from the bottom left: with 1363 visible points and a picture 100 wide, x
// is 1363 - 100 - 20 = 1243 and y is 20. A picture that cannot be loaded gives an empty rectangle.
Rect bottomRightPlaceFor(const std::string& picture) {
    const Ref<Image> image = Image::load(picture);
    if (!image) return {};
    const Size size{image->getWidth(), image->getHeight()};
    return {{Director::instance().getVisibleSize().width - size.width - kSkipMargin, kSkipMargin}, size};
}

}  // namespace

Scene* CGMovie::createScene() {
    Scene* scene = Scene::create();
    scene->addChild(makeAndInit<CGMovie>());
    return scene;
}

bool CGMovie::init() {
    if (!Layer::init()) return false;
    addChild(ColorLayer::create(withAlpha(kBlack)));
    return true;
}

void CGMovie::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    playCGMovie();
}

void CGMovie::playCGMovie() {
    const bool canSkip = !DQUtils::isFirstRunAfterInstall();
    const std::string skipPicture = canSkip ? Files::instance().fullPath(kSkipPicture) : "";
    // The bridge keeps its callback after the movie, so that must keep this layer.
    const auto onEnded = [self = Ref(this)](int, const char*) {
        // The callback can come after this layer has left the stage; going on then would replace
        // whatever scene is showing.
        if (self->isRunning()) self->gotoNextScene();
    };
    DQUtils::playVideo(Files::instance().fullPath(kMovie), onEnded, skipPicture.c_str(),
                       canSkip ? bottomRightPlaceFor(kSkipPicture) : Rect{}, {});
}

void CGMovie::gotoNextScene() { Loading::gotoScene(GameNumber::Welcome); }
