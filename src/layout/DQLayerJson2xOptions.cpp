// What each kind of node reads from its object in the file.

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/scene/GradientLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/ParticleEmitter.h"
#include "framework/DQButton.h"
#include "framework/DQScrollLayer.h"
#include "layout/DQLayerJson2x.h"
#include "layout/DQSkeletonAnimation.h"
#include "layout/LayoutReading.h"

using namespace engine;

namespace {

// Moves the members of a node's object onto the node that the tree will use. Each kind's reader
// gets an empty node or creates one, applies what is particular to the kind and returns the
// result; null makes readNode drop the subtree. Readers build on one another: a button runs
// through the image view's reader and that through the sprite's, while scroll layers reuse the
// layer's. Casts guard the setters, so a node of another class is handed back without them.
// readJsonNodeOptionsGeneral follows and relies on the content size being set.
constexpr int kDefaultFontSize = 14;
constexpr int kDefaultShadowDistance = 2;
/// Two skews this close are one rotation that the export rounded apart.
constexpr float kSameSkewDegrees = 0.25f;

// The values are the numbers that "ComboBoxIndex" holds in the file, so they can't be renumbered.
// None and any number not listed end in createFill's default branch, without a fill.
enum class BackgroundFill { None = 0, Solid = 1, Gradient = 2 };

// Each factor falls back by itself: an object with just "Src" keeps the premultiplied "Dst".
BlendFunc readBlend(const Json& object) {
    const Json& blend = object["BlendFunc"];
    return {static_cast<BlendFactor>(blend.getInt("Src", static_cast<int>(kBlendPremultiplied.src))),
            static_cast<BlendFactor>(blend.getInt("Dst", static_cast<int>(kBlendPremultiplied.dst)))};
}

Rect readCapInsets(const Json& object) {
    return {object.getFloat("Scale9OriginX"), object.getFloat("Scale9OriginY"), object.getFloat("Scale9Width"),
            object.getFloat("Scale9Height")};
}

float readFontSize(const Json& object) { return static_cast<float>(object.getInt("FontSize", kDefaultFontSize)); }

/// The near side (left, top) is never written, so any text but the centre's means the far side.
template <class Alignment>
Alignment readAlignment(const Json& member, std::string_view centre, Alignment near, Alignment far) {
    if (!member.isString()) return near;
    return member.asString() == centre ? Alignment::Center : far;
}

// One "BackColorAlpha" serves the single colour and both ends of the gradient.
Node* createFill(const Json& object, Size size) {
    const auto color = [&](std::string_view name) {
        return withAlpha(reading::color(object[name]), reading::byte(object, "BackColorAlpha"));
    };
    Node* fill = nullptr;
    switch (static_cast<BackgroundFill>(object.getInt("ComboBoxIndex"))) {
        case BackgroundFill::Solid: fill = ColorLayer::create(color("SingleColor")); break;
        case BackgroundFill::Gradient:
            fill = GradientLayer::create(color("FirstColor"), color("EndColor"),
                                         reading::factors(object["ColorVector"], 1));
            break;
        default: return nullptr;
    }
    fill->setContentSize(size);
    // The caller places the fill at the middle of the layer, so its anchor has to be in the middle
    // and has to count. A fill of 200 by 100 placed at (100, 50) then covers (0, 0) to (200, 100).
    fill->setIgnoresAnchor(false);
    fill->setAnchorPoint(kAnchorMiddle);
    return fill;
}

// A nine-slice picture is stretched to the layer's size. A plain one isn't resized here and just
// sits in the middle.
Node* createBackgroundPicture(const Json& object, Size size) {
    const std::string file = reading::path(object, "FileData");
    if (file.empty()) return nullptr;
    if (!object.getBool("Scale9Enable")) return Sprite::create(file);

    NineSlice* picture = NineSlice::create(file);
    if (picture) {
        picture->setContentSize(size);
        picture->setCapInsets(readCapInsets(object));
    }
    return picture;
}

void readButtonPictures(const Json& object, DQButton* button) {
    const std::string normal = reading::path(object, "NormalFileData");
    if (!normal.empty()) {
        button->initWithFile(normal, true);
        button->setNormalFileName(normal);
    }
    if (const std::string disabled = reading::path(object, "DisabledFileData"); !disabled.empty()) {
        button->setDisabledFileName(disabled);
    }
    // The move effect stays if the pressed picture is the normal one again, or if there is no
    // normal picture to compare it with.
    if (const std::string pressed = reading::path(object, "PressedFileData"); !pressed.empty()) {
        button->setSelectedFileName(pressed);
        // A picture of its own shows the press well enough.
        if (!normal.empty() && pressed != normal) button->noClickMoveEffect();
    }
}

void readButtonTitle(const Json& object, DQButton* button) {
    const std::string text = object.getString("ButtonText");
    const Color3 color = reading::color(object["TextColor"]);
    if (const std::string font = reading::path(object, "FontResource"); !font.empty()) {
        button->setTitle(text, font, readFontSize(object), color);
    } else {
        button->setTitle(text);
        button->setTitleFontSize(readFontSize(object));
        button->setTitleColor(color);
    }
}

void readLabelFont(const Json& object, Label* label) {
    const std::string font = reading::path(object, "FontResource");
    if (font.empty()) {
        // Returns before the outline is looked at, so "OutlineEnabled" counts only with a font
        // file.
        label->setSystemFontSize(readFontSize(object));
        return;
    }
    label->setTrueTypeConfig({font, readFontSize(object)});
    if (object.getBool("OutlineEnabled")) {
        label->enableOutline(withAlpha(reading::color(object["OutlineColor"])),
                             static_cast<float>(object.getInt("OutlineSize", 1)));
    }
}

void readPlacement(const Json& object, Node* node, JsonNodeType kind) {
    const Vec2 anchor = reading::factors(object["AnchorPoint"], 0);
    node->setAnchorPoint(anchor);
    // Layers are the one kind whose anchor flag depends on the value: an anchor of (0.5, 0.5)
    // makes it count, while (0, 0) leaves the flag as it was.
    if (kind == JsonNodeType::Layer && anchor != Vec2{}) node->setIgnoresAnchor(false);
    node->setPosition(reading::point(object["Position"]));

    const Vec2 scale = reading::factors(object["Scale"], 1);
    node->setScale(scale.x, scale.y);

    // The two skews say all there is to say about turning, and override "Rotation" even when they are missing.
    const float skewX = reading::cutNumber(object, "RotationSkewX");
    const float skewY = reading::cutNumber(object, "RotationSkewY");
    // Skews of 30 and 30.2 differ by less than 0.25 and both become 30, a plain rotation. Those of
    // 30 and 45 are kept as a real skew, and so are 30 and 30.25, since the comparison is strict.
    node->setRotationSkew(skewX, std::abs(skewX - skewY) < kSameSkewDegrees ? skewX : skewY);
}

}  // namespace

void DQLayerJson2x::readJsonNodeOptionsGeneral(const Json& object, Node* node, JsonNodeType kind) {
    node->setTag(object.getInt("Tag", kNoTag));
    readPlacement(object, node, kind);
    // A label has already taken "CColor" as its text colour in readJsonNodeOptionsLabel, so it
    // isn't set on the node as well. Bitmap labels are a kind of their own and do get it here.
    if (kind != JsonNodeType::Label) node->setColor(reading::color(object["CColor"]));
    node->setVisible(object.getBool("VisibleForFrame", true));
    node->setOpacity(reading::byte(object, "Alpha"));

    auto* base = dynamic_cast<DQBase*>(node);
    // "ActionTag" is stored in one of two places, depending on whether the node is a DQBase. Code
    // that looks a node up by it has to allow for both.
    if (!base) {
        node->setUserNumber(object.getInt("ActionTag"));
        return;
    }
    base->setUserString(object.getString("UserData"));
    base->setAnimationActionTag(object.getInt("ActionTag"));
    // Having the member as a string is enough to make the node clickable; its text isn't used
    // here. The touch area comes from the content size at this moment, which is why the kind's own
    // options must be applied first.
    if (object["CallBackName"].isString()) {
        base->setClickAble(true);
        base->setTouchSwallowsTouches(true);
        base->noClickMoveEffect();
        base->setCustomizeTouchRect({Vec2{}, node->getContentSize()}, true);
    }
}

Node* DQLayerJson2x::readJsonNodeOptionsLayer(const Json& object, Node* node) {
    auto* layer = dynamic_cast<DQLayer*>(node);
    if (!layer) return node;

    const Size size = reading::size(object["Size"]);
    // A layer without "Size" keeps the content size it already has.
    if (object.has("Size")) layer->setContentSize(size);
    if (object.getBool("ClipAble")) layer->setClipArea({Vec2{}, size}, false);

    // Either one may be null, and a layer may have both. They share z 0 and the tag, and the fill
    // is added ahead of the picture.
    for (Node* background : {createFill(object, size), createBackgroundPicture(object, size)}) {
        if (!background) continue;
        background->setPosition(size.middle());
        layer->getProtectedNode()->addChild(background, 0, kBackgroundTag);
    }
    return layer;
}

// "EditorOnly" drops the node with its subtree. "LayoutOnly" swaps it for a plain Node without a
// picture, which still gets the general options and the children. The image view and button
// readers pass both answers on, because their casts fail on them.
Node* DQLayerJson2x::readJsonNodeOptionsSprite(const Json& object, Node* node) {
    if (object.getBool("EditorOnly")) return nullptr;
    if (object.getBool("LayoutOnly")) return Node::create();

    auto* sprite = dynamic_cast<DQSprite*>(node);
    if (!sprite) return node;

    // The picture is loaded ahead of the flips and the blend, so that loading can't undo them.
    if (const std::string file = reading::path(object, "FileData"); !file.empty()) sprite->initWithFile(file, true);
    sprite->setFlippedX(object.getBool("FlipX"));
    sprite->setFlippedY(object.getBool("FlipY"));
    sprite->setBlendFunc(readBlend(object));
    return sprite;
}

Node* DQLayerJson2x::readJsonNodeOptionsImageView(const Json& object, Node* node) {
    node = readJsonNodeOptionsSprite(object, node);
    auto* view = dynamic_cast<DQSpriteImageView*>(node);
    if (!view) return node;

    // Set after the sprite's reader has loaded the picture, so the size in the file has the last
    // word over the picture's own.
    if (object.has("Size")) view->setContentSize(reading::size(object["Size"]));
    if (object.getBool("Scale9Enable")) {
        view->setCapInsets(readCapInsets(object));
        view->setScale9Enabled(true);
    }
    return view;
}

// The members of an image view are applied first, where the node is one. The button's own pictures
// come after them, from members with other names.
Node* DQLayerJson2x::readJsonNodeOptionsButton(const Json& object, Node* node) {
    node = readJsonNodeOptionsImageView(object, node);
    auto* button = dynamic_cast<DQButton*>(node);
    if (!button) return node;

    readButtonPictures(object, button);
    readButtonTitle(object, button);
    // Left until the pictures and the title are in place, so the state is applied to a finished
    // button. A missing "DisplayState" means enabled.
    button->setEnabled(object.getBool("DisplayState", true), true);
    return button;
}

Node* DQLayerJson2x::readJsonNodeOptionsLabel(const Json& object, Node* node) {
    auto* label = dynamic_cast<Label*>(node);
    if (!label) return node;

    // Both members are needed: a "Size" without "IsCustomSize" leaves the label's dimensions
    // alone.
    if (object.getBool("IsCustomSize") && object.has("Size")) {
        const Size size = reading::size(object["Size"]);
        label->setDimensions(size.width, size.height);
    }
    label->setAlignment(
        readAlignment(object["HorizontalAlignmentType"], "HT_Center", TextHAlignment::Left, TextHAlignment::Right),
        readAlignment(object["VerticalAlignmentType"], "VT_Center", TextVAlignment::Top, TextVAlignment::Bottom));
    readLabelFont(object, label);
    // Offsets that are missing default to 2 across and -2 in y, each by itself.
    if (object.getBool("ShadowEnabled")) {
        label->enableShadow(withAlpha(reading::color(object["ShadowColor"])),
                            {object.getInt("ShadowOffsetX", kDefaultShadowDistance),
                             object.getInt("ShadowOffsetY", -kDefaultShadowDistance)});
    }
    label->setTextColor(withAlpha(reading::color(object["CColor"])));
    // An empty string is set like any other. A member that isn't a string leaves the label's text
    // untouched.
    if (const Json& text = object["LabelText"]; text.isString()) label->setString(text.asString());
    return label;
}

// Reads just the font and the text. The colour follows from readJsonNodeOptionsGeneral, which
// leaves out plain labels but not this kind.
Node* DQLayerJson2x::readJsonNodeOptionsBMFont(const Json& object, Node* node) {
    auto* label = dynamic_cast<Label*>(node);
    if (!label) return node;

    if (const Json& font = object["LabelBMFontFile_CNB"]["Path"]; font.isString()) {
        label->setBitmapFontFile(font.asString());
    }
    if (const Json& text = object["LabelText"]; text.isString()) label->setString(text.asString());
    return label;
}

// Gets no ready node, because the skeleton is created from its file and the atlas that belongs to
// it. Without "JsonFile" the answer is null, which readNode reports by name.
Node* DQLayerJson2x::readJsonNodeOptionsSpine(const Json& object, const std::string& name) {
    if (object.getBool("EditorOnly")) return nullptr;
    if (object.getBool("LayoutOnly")) return Node::create();

    const std::string file = reading::path(object, "JsonFile");
    if (file.empty()) return nullptr;
    Node* node = createJsonNodeByType(name, JsonNodeType::Skeleton, file, reading::atlasOf(file));
    auto* skeleton = dynamic_cast<DQSkeletonAnimation*>(node);
    if (!skeleton) return node;

    if (const std::string skin = object.getString("Skin"); !skin.empty()) skeleton->setSkin(skin);
    const std::string animation = object.getString("Animation");
    // Playing and looping are the defaults, so an object that names an animation and says nothing
    // more plays it in a loop. Without a name nothing is played, whatever "AutoPlay" says.
    if (object.getBool("AutoPlay", true) && !animation.empty()) {
        skeleton->playAnimation(animation, object.getBool("Loop", true), 0);
    }
    return skeleton;
}

Node* DQLayerJson2x::readJsonNodeOptionsScrollLayer(const Json& object, const std::string& name, JsonNodeType kind) {
    const char* direction = kind == JsonNodeType::ScrollView ? "ScrollDirectionType" : "DirectionType";
    // Anything but exactly "Vertical" counts as horizontal, a missing member included. It is read
    // first because the node is created with its direction.
    const bool horizontal = object.getString(direction) != "Vertical";
    Node* node = readJsonNodeOptionsLayer(object, createJsonNodeByType(name, kind, {}, {}, horizontal));
    auto* list = dynamic_cast<DQScrollLayer*>(node);
    if (!list) return node;

    // Follows the layer's reader, which is what hangs the backgrounds in the protected node.
    if (list->hasProtectedNode()) list->lockLayerJsonBackground();
    list->setPageMode(kind == JsonNodeType::PageView);
    return list;
}

Node* DQLayerJson2x::readJsonNodeOptionsParticle(const Json& object, const std::string& name) {
    const std::string file = reading::path(object, "FileData");
    Node* node = file.empty() ? nullptr : createJsonNodeByType(name, JsonNodeType::Particles, file);
    // The emitter's blend is replaced even if the object has no "BlendFunc", and is then the
    // premultiplied one. A null node fails the cast and is returned as it is.
    if (auto* emitter = dynamic_cast<ParticleEmitter*>(node)) emitter->setBlendFunc(readBlend(object));
    return node;
}

Node* DQLayerJson2x::readJsonNodeOptionsTMXTiledMap(const Json& object, const std::string& name) {
    const std::string file = reading::path(object, "FileData");
    return file.empty() ? nullptr : createJsonNodeByType(name, JsonNodeType::TileMap, file);
}

Node* DQLayerJson2x::readJsonNodeOptionsLayerJson(const Json& object, Node* node) {
    auto* nested = dynamic_cast<DQLayerJson2x*>(node);
    const std::string file = reading::path(object, "FileData");
    // Without a file the empty layer is returned rather than null, so the general options and the
    // children still apply to it.
    if (!nested || file.empty()) return node;

    // A file that fails, would nest itself for ever or passes the budget leaves an empty layer in its place.
    nested->enclosingFiles_ = enclosingFiles_;
    // The list holds the files above the nested layout, not its siblings. If A nests B and B nests
    // A, the inner A is looked up in [A, B] and refused, while A may nest B twice side by side.
    nested->enclosingFiles_.push_back(getJsonFileName());
    // Without a budget no read of this layout is under way, so the nested file is loaded as an
    // outermost one with a budget of its own.
    if (!budget_) {
        nested->initFromJsonFile(file);
    } else if (std::ranges::count(nested->enclosingFiles_, file) > 0) {
        refuse(*budget_, file, "it would hold itself");
    } else {
        nested->readNested(*budget_, file);
    }
    return nested;
}
