/*
 * Times three ways of drawing one set of turning sprites and reports the median frame time of
 * each, plus two ratios. The picture, the places and the angle for a given sprite and frame are
 * shared, so the drawing path is what differs. The scene graph and the raw batch use the GL
 * context of the window opened first, while SDL's renderer has its own, so the right context has
 * to be made current before each timed piece of work. The warm-up frames are drawn and timed like
 * the others, then dropped before the medians are taken.
 */
#include "SpriteBench.h"

#include <SDL.h>

#include <memory>

#include "Figures.h"
#include "RawBatch.h"
#include "engine/core/Random.h"
#include "engine/platform/Window.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr int kWidth = 1363;
constexpr int kHeight = 768;
constexpr int kSpriteCount = 5000;
constexpr int kSpriteSide = 32;
constexpr int kWarmUpFrames = 10;
constexpr int kFrames = 120;

// Called once per run, and the result goes to all three ways of drawing. The points are the
// middles of the sprites, with y counted upwards, so sprites near an edge are partly cut off.
std::vector<Vec2> scatterPlaces() {
    Random random;
    std::vector<Vec2> places(kSpriteCount);
    for (Vec2& place : places) place = {random.between(0, kWidth), random.between(0, kHeight)};
    return places;
}

// Whole degrees from 0 to 359, different between neighbours and changing each frame. Sprite 100 in
// frame 10 gets (700 + 30) % 360 = 10.
float turnOf(int sprite, int frame) { return static_cast<float>((7 * sprite + 3 * frame) % 360); }

/// SDL's own 2D renderer on OpenGL ES 2, with batching on, in a window and a context of its own.
class SdlStage {
public:
    // Nothing is checked on the way: SDL returns null for a texture when the renderer is null, and
    // for a renderer when the window is null, so a failure at any creation step shows up in
    // isReady().
    explicit SdlStage(const Image& picture) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        // Needed because SDL turns batching off by default once a particular render driver is
        // asked for, as the line above does.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        window_ = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        texture_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSpriteSide, kSpriteSide);
        SDL_UpdateTexture(texture_, nullptr, picture.getData(), kSpriteSide * Image::kBytesPerPixel);
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
        // Creating the renderer left its context current. It is kept so that makeCurrent() can
        // return to it, but it belongs to the renderer and is not deleted here.
        context_ = SDL_GL_GetCurrentContext();
    }
    ~SdlStage() {
        // Destroying the renderer also frees its texture, so the texture has no call of its own.
        // The window must go last, as the renderer draws into it.
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
    }

    bool isReady() const { return texture_ != nullptr; }
    void makeCurrent() const { SDL_GL_MakeCurrent(window_, context_); }

    void draw(const std::vector<Vec2>& places, int frame) const {
        SDL_RenderClear(renderer_);
        for (int index = 0; index < kSpriteCount; ++index) {
            // SDL counts y downwards from the top and wants a corner, not a middle. A place of
            // (100, 700) becomes (100, 68), less half of 32 each way: (84, 52).
            const Vec2 corner =
                Vec2(places[index].x, kHeight - places[index].y) - Size(kSpriteSide, kSpriteSide).middle();
            const SDL_FRect box{corner.x, corner.y, kSpriteSide, kSpriteSide};
            SDL_RenderCopyExF(renderer_, texture_, nullptr, &box, turnOf(index, frame), nullptr, SDL_FLIP_NONE);
        }
        // With batching on, the copies may still be queued inside SDL at this point. Without the
        // flush, work would be left out of the measured time.
        SDL_RenderFlush(renderer_);
    }

private:
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
    SDL_GLContext context_;
};

Node* buildSprites(const Image& picture, const std::vector<Vec2>& places) {
    Node* root = Node::create();
    Texture* texture = Texture::create(picture);
    for (Vec2 place : places) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(place);
        root->addChild(sprite);
    }
    return root;
}

void drawSceneGraph(Node& root, const View& view, int frame) {
    // Child number `index` must be the sprite made for `places[index]`, which holds because
    // buildSprites() adds them in that order. Setting the angles is part of the timed work, as it
    // is in the other two ways.
    for (int index = 0; index < kSpriteCount; ++index) root.getChildren()[index]->setRotation(turnOf(index, frame));

    Renderer& renderer = Director::instance().renderer();
    renderer.setScreenRasterising(true);
    renderer.beginFrame(view);
    root.visit(renderer, {});
    renderer.endFrame();
}

void drawRaw(RawBatch& batch, const std::vector<Vec2>& places, int frame) {
    for (int index = 0; index < kSpriteCount; ++index) batch.add(places[index], turnOf(index, frame));
    batch.draw();
}

}  // namespace

bool measureSprites(Figures& figures, std::string& error) {
    const std::unique_ptr<Window> window = Window::open(Window::Kind::Offscreen, {kWidth, kHeight}, {}, error);
    if (!window) return false;
    // `context` is captured right here, while the window's own context is current. Captured after
    // the SdlStage is built, it would be the wrong one.
    const auto makeOursCurrent = [&, context = SDL_GL_GetCurrentContext()] {
        SDL_GL_MakeCurrent(window->handle(), context);
    };

    const AutoreleaseScope scope;
    const Ref<Image> picture = RawBatch::makePicture(kSpriteSide, kSpriteSide);
    const std::vector<Vec2> places = scatterPlaces();
    View view;
    view.setFrameSize({kWidth, kHeight});
    Node* root = buildSprites(*picture, places);
    RawBatch batch(*picture, view.getFrameSize());

    // The three take turns frame by frame, so that other load on the machine weighs on all alike.
    std::vector<double> ours, raw, sdl;
    if (const SdlStage stage(*picture); stage.isReady()) {
        for (int frame = 0; frame < kWarmUpFrames + kFrames; ++frame) {
            makeOursCurrent();
            ours.push_back(millisecondsToDraw([&] { drawSceneGraph(*root, view, frame); }));
            raw.push_back(millisecondsToDraw([&] { drawRaw(batch, places, frame); }));
            stage.makeCurrent();
            sdl.push_back(millisecondsToDraw([&] { stage.draw(places, frame); }));
        }
    } else {
        error = std::string("SDL's OpenGL ES 2 renderer is not available: ") + SDL_GetError();
    }
    // The stage has been destroyed by now, and its context with it. The batch and the scene graph
    // were built in this context and are torn down after this point.
    makeOursCurrent();
    if (ours.empty()) return false;

    // Of 130 times, the first 10 are skipped and the median is taken of the other 120.
    const auto median = [](const std::vector<double>& times) {
        return percentile({times.begin() + kWarmUpFrames, times.end()}, 0.5);
    };
    figures.add("sprites_ms", median(ours));
    figures.add("sprites_sdl_renderer_ms", median(sdl));
    figures.add("sprites_raw_gl_ms", median(raw));
    // Above 1 means that the scene graph is slower: 6 ms against 4 ms gives 1.5.
    figures.add("sprites_vs_sdl_renderer", median(ours) / median(sdl));
    figures.add("sprites_vs_raw_gl", median(ours) / median(raw));
    return true;
}
