// What each kind of widget reads from its options.

#include <algorithm>
#include <cmath>

#include "engine/io/Json.h"
#include "engine/scene/Label.h"
#include "framework/DQButton.h"
#include "framework/DQScrollLayer.h"
#include "layout/DQLayerJson1x.h"
#include "layout/DQSkeletonAnimation.h"
#include "layout/LayoutReading.h"

using namespace engine;

namespace {

constexpr float kDefaultFontSize = 20;
constexpr int kVerticalDirection = 1;

Size readSize(const Json& options) { return {options.getFloat("width"), options.getFloat("height")}; }

// The size in the options counts only when `ignoreSize` is there and false; without the key it is
// ignored.
bool isSized(const Json& options) { return !options.getBool("ignoreSize", true); }

template <class Alignment>
Alignment readAlignment(const Json& options, std::string_view key) {
    // Clamped so that the cast yields one of the values 0 to 2: 7 becomes 2 and -1 becomes 0. A
    // missing key means centred.
    return static_cast<Alignment>(std::clamp(options.getInt(key, static_cast<int>(Alignment::Center)), 0, 2));
}

void readTint(const Json& options, Node* node) {
    node->setColor(reading::color(options, "color"));
    node->setOpacity(reading::byte(options, "opacity"));
}

void readSpriteLook(const Json& options, DQSprite* sprite) {
    readTint(options, sprite);
    sprite->setFlippedX(options.getBool("flipX"));
    sprite->setFlippedY(options.getBool("flipY"));
    if (isSized(options)) sprite->setContentSize(readSize(options));
}

void readPanelOptions(const Json& options, DQLayer* panel) {
    panel->setContentSize(readSize(options));
    if (options.getBool("clipAble")) panel->setClipArea({Vec2{}, readSize(options)}, false);
}

void readLabelOptions(const Json& options, Label* label) {
    const Size area(options.getFloat("areaWidth"), options.getFloat("areaHeight"));
    // Both sides must be given: an area of 200 by 0 sets no dimensions at all. Fractions are
    // dropped, so 120.7 becomes 120.
    if (area.width != 0 && area.height != 0) label->setDimensions(std::trunc(area.width), std::trunc(area.height));
    // The colour goes to the text itself here, not to the node as in readTint(), and the opacity
    // is set apart from it.
    label->setTextColor(withAlpha(reading::color(options, "color")));
    label->setOpacity(reading::byte(options, "opacity"));
    label->setAlignment(readAlignment<TextHAlignment>(options, "hAlignment"),
                        readAlignment<TextVAlignment>(options, "vAlignment"));
    label->setString(options.getString("text"));

    const float fontSize = std::trunc(options.getFloat("fontSize", kDefaultFontSize));
    // Without a font name only the size of the system font is set; with one, the name is taken as
    // a TrueType font. Either way a size of 20.9 becomes 20.
    if (const std::string font = options.getString("fontName"); font.empty()) {
        label->setSystemFontSize(fontSize);
    } else {
        label->setTrueTypeConfig({font, fontSize});
    }
}

void readBitmapLabelOptions(const Json& options, Label* label) {
    readTint(options, label);
    if (const char* font = DQLayerJson1x::getJsonOptionsPath(options, "fileNameData")) label->setBitmapFontFile(font);
    label->setString(options.getString("text"));
    if (isSized(options)) label->setContentSize(readSize(options));
}

void readCommonOptions(const Json& options, Node* node) {
    node->setLocalZOrder(options.getInt("ZOrder"));
    // This is the position as written in the file. For a child, readJsonNode() adds the parent's
    // anchor point once the node has a parent; the root stays where this line puts it.
    node->setPosition(options.getFloat("x"), options.getFloat("y"));
    node->setScale(options.getFloat("scaleX", 1), options.getFloat("scaleY", 1));
    node->setAnchorPoint(
        {options.getFloat("anchorPointX", kAnchorMiddle.x), options.getFloat("anchorPointY", kAnchorMiddle.y)});
    node->setRotation(options.getFloat("rotation"));
    node->setTag(options.getInt("tag"));
    node->setVisible(options.getBool("visible", true));

    auto* skeleton = dynamic_cast<DQSkeletonAnimation*>(node);
    // No reader above gives a skeleton a content size; its `width` and `height` become the area
    // that takes touches.
    if (skeleton && isSized(options)) skeleton->setTouchAbleSize(readSize(options));
    // Comes last, so that what is saved includes everything set above.
    if (auto* base = dynamic_cast<DQBase*>(node)) base->saveCurrentProperties();
}

}  // namespace

Node* DQLayerJson1x::readJsonNodeOptions(const Json& options, Node* node) {
    // Skeletons and scroll kinds come in as null and are made in this call, so the check for null
    // has to follow it.
    node = readKindOptions(options, node);
    if (!node) return nullptr;

    readCommonOptions(options, node);
    // The root gets the common options too, but neither a name nor a table entry, so looking up
    // its name does not find the layout itself.
    if (node != this) {
        node->setName(options.getString("name"));
        // The entry is made before readJsonNode() goes on to the children, which is what puts
        // parents first in the table.
        addSubNode(node->getName(), node);
    }
    return node;
}

Node* DQLayerJson1x::readKindOptions(const Json& options, Node* node) {
    // The options name their kind apart from the widget, so the node need not be what they are meant for.
    auto* layer = dynamic_cast<DQLayer*>(node);
    // A button passes this cast as well, so it is the kind below, not the cast, that picks its
    // reader.
    auto* sprite = dynamic_cast<DQSprite*>(node);
    auto* button = dynamic_cast<DQButton*>(node);
    auto* label = dynamic_cast<Label*>(node);

    // A reader runs only if the kind and the node's type agree. A widget of class "Label" whose
    // options say "Button" stays a label and gets just the common options.
    const JsonNodeType kind = getJsonNodeType(options);
    if (kind == JsonNodeType::Layer && layer) readPanelOptions(options, layer);
    if (kind == JsonNodeType::Sprite && sprite) readImageOptions(options, sprite);
    if (kind == JsonNodeType::Button && button) readButtonOptions(options, button);
    if (kind == JsonNodeType::Label && label) readLabelOptions(options, label);
    if (kind == JsonNodeType::BitmapLabel && label) readBitmapLabelOptions(options, label);

    // Nothing can take the place of the layout itself.
    if (node == this) return node;
    // From here on the result takes the place of the node passed in. A widget of class "Panel"
    // whose options say "ListView" ends up as a list, not as the empty panel made for it.
    if (kind == JsonNodeType::Skeleton) return createSkeleton(options);
    return isScrollKind(kind) ? createScrollLayer(options, kind) : node;
}

void DQLayerJson1x::loadPicture(DQSprite* sprite, const std::string& name) const {
    // The same string from the options is a frame name in one case and a file path in the other;
    // listsSpriteSheets() settled which for the whole layout.
    if (usesSpriteSheets_) {
        sprite->initWithSpriteFrameName(name);
    } else {
        sprite->initWithFile(name, true);
    }
}

void DQLayerJson1x::readImageOptions(const Json& options, DQSprite* sprite) const {
    if (const char* picture = getJsonOptionsPath(options, "fileNameData")) loadPicture(sprite, picture);
    // Follows the picture, so that a size given in the options has the last word. A sprite without
    // a picture still gets its colour, flips and size.
    readSpriteLook(options, sprite);
}

void DQLayerJson1x::readButtonOptions(const Json& options, DQButton* button) const {
    if (const char* normal = getJsonOptionsPath(options, "normalData")) {
        button->setNormalFileName(normal);
        // Only the normal picture is loaded at this point; the pressed and disabled ones are
        // handed over as names.
        loadPicture(button, normal);
    }
    if (const char* pressed = getJsonOptionsPath(options, "pressedData")) {
        button->setSelectedFileName(pressed);
        // A button with a pressed picture of its own shows the press that way, so the movement on
        // click is turned off.
        button->noClickMoveEffect();
    }
    if (const char* disabled = getJsonOptionsPath(options, "disabledData")) button->setDisabledFileName(disabled);
    readSpriteLook(options, button);

    // Last, because a title is centred on the size that the button has when it is made.
    if (options["text"].isString() && options["fontName"].isString()) {
        // A title needs both its text and its font name, or the button has none. Unlike a label's,
        // its font size keeps its fraction.
        button->setTitle(options.getString("text"), options.getString("fontName"),
                         options.getFloat("fontSize", kDefaultFontSize), reading::color(options, "textColor"));
    }
}

Node* DQLayerJson1x::createScrollLayer(const Json& options, JsonNodeType kind) {
    // Only 1 means vertical; 0 or 2 gives a horizontal list.
    const bool horizontal = options.getInt("direction") != kVerticalDirection;
    // The direction is an argument of the creation, which is why createAndReadJsonNode() cannot
    // make this node before the options are read.
    Node* node = createJsonNodeByType(options.getString("name"), kind, {}, {}, horizontal);
    auto* list = dynamic_cast<DQScrollLayer*>(node);
    if (!list) return node;

    // Has to be set before readJsonNode() places the children, because their positions count from
    // the list's anchor in points, which depends on its size.
    list->setContentSize(readSize(options));
    // The list finds the area itself when it collects its items.
    if (options.getBool("editorClipAble")) list->setClipArea({}, false);
    // A page view is the same scroll layer with paging turned on.
    if (kind == JsonNodeType::PageView) list->setPageMode(true);
    return list;
}

Node* DQLayerJson1x::createSkeleton(const Json& options) {
    const auto settings = readSkeletonSettings(options);
    // Null makes createAndReadJsonNode() report the widget by name and leave it out, together with
    // its children.
    if (!settings) return nullptr;

    Node* node = createJsonNodeByType(options.getString("name"), JsonNodeType::Skeleton,
                                      settings->getString("JsonFile"), settings->getString("AtlasFile"));
    auto* skeleton = dynamic_cast<DQSkeletonAnimation*>(node);
    // A node of another type is kept, without skin or animation, and still gets the common
    // options.
    if (!skeleton) return node;

    // The skin goes on before the animation starts. Both are optional: without `Animation` nothing
    // is played here.
    if (const Json& skin = (*settings)["Skin"]; skin.isString()) skeleton->setSkin(skin.asString());
    if (const Json& animation = (*settings)["Animation"]; animation.isString()) {
        skeleton->playAnimation(animation.asString(), settings->getBool("AniLoop"), 0);
    }
    return skeleton;
}
