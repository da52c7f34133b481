/*
 * Lays text out as placed glyphs, has the font paint them into a picture, and draws that picture's
 * quads. Changes to the text, font, size, box or alignment lay it out at once, so the content size
 * is right straight away. Painting waits for draw(), which keeps the picture until the layout,
 * style or scale changes. The node's colour and opacity are applied to the quads at each draw, so
 * fading a label repaints nothing.
 */
#include "engine/scene/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace engine {
namespace {

/// A label shown smaller than this is painted at half the detail, which filters better.
constexpr float kShrunkScale = 0.65f;

Color4 multiplied(Color4 a, Color4 b) {
    // Both colours are premultiplied, so multiplying all four channels alike keeps the result
    // premultiplied.
    const auto product = [](int x, int y) { return static_cast<uint8_t>(x * y / kOpaque); };
    return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

}  // namespace

Label* Label::create() { return makeAndInit<Label>(); }

Label* Label::createWithSystemFont(const std::string& text, const std::string& /*fontName*/, float fontSize) {
    Label* label = create();
    label->setSystemFontSize(fontSize);
    label->setString(text);
    return label;
}

Label* Label::createWithTrueType(const std::string& text, const std::string& fontFile, float fontSize) {
    Label* label = create();
    if (!label->setTrueTypeConfig({fontFile, fontSize})) return nullptr;
    label->setString(text);
    return label;
}

Label* Label::createWithBitmapFont(const std::string& fontFile, const std::string& text) {
    Label* label = create();
    if (!label->setBitmapFontFile(fontFile)) return nullptr;
    label->setString(text);
    return label;
}

Label::Label() : font_(Font::system()) {}

Label::~Label() = default;

bool Label::init() {
    setAnchorPoint(kAnchorMiddle);
    return true;
}

void Label::setString(const std::string& text) {
    // Setting the same text again costs no layout and keeps the painted picture.
    if (text == text_) return;
    text_ = text;
    layOut();
}

// Goes through the virtual getString(), so a subclass that overrides it has its own text counted.
int Label::getStringLength() const { return static_cast<int>(decodeUtf8(getString()).size()); }

bool Label::setTrueTypeConfig(const TrueTypeConfig& config) {
    Font* font = config.fontFile.empty() ? nullptr : Font::trueType(config.fontFile);
    // getFontSize() reads systemFontSize_ when no TrueType file is set, so the requested size has
    // to move there. An empty file name takes this path too and answers false.
    if (!font) systemFontSize_ = config.fontSize;
    trueType_ = {font ? config.fontFile : "", config.fontSize};
    font_ = font ? font : Font::system();
    layOut();
    return font != nullptr;
}

bool Label::setBitmapFontFile(const std::string& fontFile) {
    Font* font = Font::bitmap(fontFile);
    if (!font) return false;

    font_ = font;
    // With the name cleared, getFontSize() passes systemFontSize_ to the bitmap font's layout.
    trueType_.fontFile.clear();
    layOut();
    return true;
}

void Label::setSystemFontSize(float size) {
    if (size == systemFontSize_) return;
    systemFontSize_ = size;
    layOut();
}

float Label::getFontSize() const { return trueType_.fontFile.empty() ? systemFontSize_ : trueType_.fontSize; }

void Label::setDimensions(float width, float height) {
    if (dimensions_ == Size(width, height)) return;
    dimensions_ = {width, height};
    layOut();
}

void Label::setAlignment(TextHAlignment horizontal, TextVAlignment vertical) {
    if (horizontal == horizontal_ && vertical == vertical_) return;
    horizontal_ = horizontal;
    vertical_ = vertical;
    layOut();
}

// No layout is needed for a style: draw() notices that it differs from pictureStyle_ and repaints.
void Label::setTextColor(Color4 color) { style_.color = color; }

void Label::enableOutline(Color4 color, float width) {
    style_.outlineColor = color;
    style_.outlineWidth = width;
}

void Label::enableShadow(Color4 color, Vec2 offset) {
    style_.shadowed = true;
    style_.shadowColor = color;
    style_.shadowOffset = offset;
}

void Label::layOut() {
    if (!font_) return;

    // One face is chosen for the whole text and kept, because draw() must paint the glyphs with
    // the face that measured them.
    face_ = &font_->faceFor(decodeUtf8(text_));
    TextLayout layout = TextLayout::of(text_, *face_, getFontSize(), dimensions_, horizontal_, vertical_);
    glyphs_ = std::move(layout.glyphs);
    // Makes the next draw() find a different scale and repaint, even if the style is the same.
    pictureScale_ = 0;
    setContentSize(layout.size);
}

void Label::describe(NodeInfo& info) const {
    Node::describe(info);
    info.text = getString();
}

void Label::draw(Renderer& renderer, const Affine& nodeToTarget) {
    // Emptied text leaves the old picture in place, and this keeps it from being drawn.
    if (glyphs_.empty()) return;

    // The lengths of the matrix's two axes are the scales across and up, whatever the rotation,
    // and the larger decides. A label at 0.6 by 0.5 is shrunk, so on a screen scale of 2 it is
    // painted at 1 pixel a point; one at 1 by 0.5 keeps full detail.
    const bool shrunk =
        std::max(std::hypot(nodeToTarget.a, nodeToTarget.b), std::hypot(nodeToTarget.c, nodeToTarget.d)) < kShrunkScale;
    const float scale = renderer.getScreenScale() * (shrunk ? 0.5f : 1);
    // A label whose scale is animated is repainted only when it crosses the threshold, not at each
    // step.
    if (scale != pictureScale_ || style_ != pictureStyle_) {
        picture_ = face_->paint(glyphs_, getFontSize(), style_, scale);
        pictureScale_ = scale;
        pictureStyle_ = style_;
    }

    const Color4 tint = premultiplied(getDisplayedColor(), getDisplayedOpacity());
    // Each quad is a copy, so the tint starts from the painted colour every frame instead of
    // building up. The bottom left colour stands for the whole quad.
    for (Quad quad : picture_.quads) {
        quad.setColor(multiplied(quad.bottomLeft.color, tint));
        renderer.addQuad(quad, {picture_.texture, getProgram()}, nodeToTarget, getGlobalZOrder());
    }
}

}  // namespace engine
