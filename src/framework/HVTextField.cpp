/*
 * Wraps the engine's text field in a clipped layer and draws its own cursor and decoration around
 * it. A tap empties the field, starts the cursor blinking and opens the keyboard. Each edit is
 * then announced through the delegate calls, which either refuse it or schedule
 * resetCursorPosition to run once the text has changed. That method alone decides how far the text
 * slides and where the cursor stands.
 */
#include "framework/HVTextField.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/render/Image.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// The background lies under the text, while the cursor and the border lie over it.
constexpr int kBackgroundZ = 0;
constexpr int kTextZ = 10;
constexpr int kCursorZ = 20;
constexpr int kBorderZ = 20;

constexpr Vec2 kAnchorLeft{0, 0.5f};
constexpr int kCursorWidth = 4;
constexpr float kBlinkSeconds = 2;
constexpr int kBlinks = 3;
/// The field is asked before an edit, so it looks at the text this much later.
constexpr float kAfterEditSeconds = 0.01f;

}  // namespace

HVTextField* HVTextField::textFieldWithPlaceHolder(Size size, const std::string& placeholder,
                                                   const std::string& fontName, float fontSize) {
    auto* field = make<HVTextField>();
    return field->initWithPlaceHolder(size, placeholder, fontName, fontSize) ? field : nullptr;
}

bool HVTextField::initWithPlaceHolder(Size size, const std::string& placeholder, const std::string& fontName,
                                      float fontSize) {
    textField_ = TextField::create(placeholder, fontName, fontSize);
    if (!textField_) return false;

    // Must be stored before setCursor runs below, which centres the cursor by this height.
    size_ = size;
    setIgnoresAnchor(false);
    setContentSize(size);
    // Hides the part of a long text that resetCursorPosition pushes out past the left edge.
    setClipArea({{}, size}, false);

    textField_->setAnchorPoint(kAnchorLeft);
    textField_->setPosition(0, size.height / 2);
    textField_->setAlignment(TextHAlignment::Left, TextVAlignment::Center);
    textField_->setDelegate(this);
    addChild(textField_, kTextZ);

    setCursor(static_cast<int>(fontSize), kCursorWidth);
    setOnClick([this](Node* node, DQTouchEvent* event) { onTextFieldClicked(node, event); });
    return true;
}

HVTextField::~HVTextField() {
    // The text field is reference counted and may outlive this object, so its pointer back must be
    // cleared. It is null here when initialisation failed.
    if (textField_) textField_->setDelegate(nullptr);
}

void HVTextField::describe(NodeInfo& info) const {
    DQLayer::describe(info);
    info.text = textField_->getString();
}

// ---- The keyboard ----

void HVTextField::onTextFieldClicked(Node* /*node*/, DQTouchEvent* event) {
    if (containsTouchLocation(event->touch)) openIME();
}

void HVTextField::openIME() {
    clearText();
    // A second tap while the keyboard is open would otherwise start another blink on top of the
    // first.
    cursor_->stopAllActions();
    cursor_->setVisible(true);
    cursor_->runAction(repeatForever(blink(kBlinkSeconds, kBlinks)));
    resetCursorPosition();
    textField_->openKeyboard();
}

void HVTextField::closeIME() {
    // Left running, the blink would bring the cursor back.
    cursor_->stopAllActions();
    cursor_->setVisible(false);
    // The typed text is gone after this, so an owner that wants it must read it before closing.
    clearText();
    textField_->closeKeyboard();
}

// ---- Editing ----

void HVTextField::setString(const std::string& text) {
    textField_->setString(text);
    resetCursorPosition();
}

void HVTextField::clearText() {
    // Nothing in this class puts the placeholder back, so it is gone after the first opening or
    // closing.
    textField_->setPlaceholder("");
    textField_->setString("");
}

bool HVTextField::onTextFieldInsertText(TextField* /*sender*/, const char* text, size_t length) {
    // Returning true refuses the edit. The count is taken before the insertion: at 13 characters
    // an insertion still passes, at 14 it is refused. A leading line break is refused at any
    // length.
    const bool refused = (length > 0 && text[0] == '\n') || textField_->getCharCount() >= kMaxLength;
    if (!refused) followEdit();
    return refused;
}

bool HVTextField::onTextFieldDeleteBackward(TextField* /*sender*/, const char* /*deletedText*/, size_t /*length*/) {
    const bool refused = textField_->getString().empty();
    if (!refused) followEdit();
    return refused;
}

void HVTextField::followEdit() {
    // Drops a check still pending from the previous edit, so quick typing leaves just one. It also
    // ends any other action on the field itself; the blink runs on the cursor node and goes on.
    stopAllActions();
    runActionDelay(kAfterEditSeconds, [this] { resetCursorPosition(); });
}

// ---- The cursor ----

void HVTextField::setCursor(int height, int width) {
    // There is no cursor yet on the first call, from initWithPlaceHolder. A later call replaces
    // the node, and the new one stays hidden until openIME.
    if (cursor_) cursor_->removeFromParent();
    // A plain sprite: one with the touch mixin would become the field's whole hit area.
    cursor_ = Sprite::create();
    if (Texture* bar = Texture::create(*Image::create(width, height, withAlpha(kWhite)))) cursor_->initWithTexture(bar);
    cursor_->setAnchorPoint(kAnchorLeft);
    cursor_->setPosition(0, size_.height / 2);
    cursor_->setVisible(false);
    addChild(cursor_, kCursorZ);
}

void HVTextField::resetCursorPosition() {
    const float textWidth = textField_->getContentSize().width;
    // In a field 100 wide, with 4 kept for the cursor, a text of 60 stays at x 0 with the cursor
    // at 60. A text of 130 ends at 96, so it moves to x -34 and the cursor stands at 96.
    const float textEnd = std::min(textWidth, size_.width - kCursorWidth);
    textField_->setPositionX(textEnd - textWidth);
    cursor_->setPositionX(textEnd);
}

// ---- Decoration ----

void HVTextField::setBgColor(Color4 color) {
    if (background_) background_->removeFromParent();
    background_ = addPanel(color, {{}, size_}, kBackgroundZ);
}

void HVTextField::setBorderColor(Color4 color, int width) {
    for (Node* border : borders_) border->removeFromParent();
    const auto thickness = static_cast<float>(width);
    // Left, right, top and bottom strips, drawn inside the field's bounds so that the clip area
    // does not cut them off.
    borders_ = {addPanel(color, {0, 0, thickness, size_.height}, kBorderZ),
                addPanel(color, {size_.width - thickness, 0, thickness, size_.height}, kBorderZ),
                addPanel(color, {0, size_.height - thickness, size_.width, thickness}, kBorderZ),
                addPanel(color, {0, 0, size_.width, thickness}, kBorderZ)};
}

Node* HVTextField::addPanel(Color4 color, const Rect& rect, int z) {
    Node* panel = ColorLayer::create(color, rect.size.width, rect.size.height);
    panel->setPosition(rect.origin);
    addChild(panel, z);
    return panel;
}
