/*
 * Puts labels from JSON layouts on screen and ties a callback to the end of a sound. A label is
 * either made by file and name, or taken out of the shared button layout and moved onto a button.
 * A missing file or label is logged and ends the call.
 */
#include "app/Common.h"
#include "app/GRRapidjsonUtils.h"
#include "app/GRUtils.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/scene/Label.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"

using namespace engine;

namespace {

// Not kCommonButtonLayout: this one has a small c.
constexpr const char* kCaptionedButtonLayout = "game/json/commonButton.json";

}  // namespace

Label* GRUtils::createLabelByJson(const std::string& file, const std::string& name, Node* parent,
                                  const std::string& text) {
    Label* label = GRRapidjsonUtils::createLabelByJson(file, name);
    if (!label) {
        log("GR : create label is fail! please check it!");
        reportMissing(file + ": " + name);
        return nullptr;
    }
    if (parent) {
        label->setPosition(getNodeContentCenterPos(parent));
        parent->addChild(label);
    }
    if (!text.empty()) label->setString(text);
    return label;
}

void GRUtils::addLabelToCommonButton(Node* node, const std::string& key, const std::string& text) {
    if (!isFileExists(kCaptionedButtonLayout))
        return log("\"%s\", this file not exists, please check it!", kCaptionedButtonLayout);

    const DQLayerJson* layout = DQLayerJson::create(kCaptionedButtonLayout);
    if (!layout || !layout->getSubSprite(key))
        return log("No find this button key, please create it on commonButton.json");

    // For the key "play" the layout must hold a sprite "play" and a label "playLable", spelt that
    // way.
    Label* label = layout->getSubLabel(key + "Lable");
    if (!label) return log("No find this lable, please check it!");

    // Read before the move and set again after it, so that the label has the same position in the
    // button as in its layout.
    const Vec2 placeInButton = label->getPosition();
    reorderNodeToOtherParent(label, node);
    label->setPosition(placeInButton);
    label->setString(text);
}

void GRUtils::setFinishCallBackWithSound(const std::string& key,
                                         const std::function<void(int, const std::string&)>& onFinished) {
    // The sound starts first, because the callback is registered under the value that play()
    // returns.
    Mixer::instance().setFinishCallback(Common::sound.play(key), onFinished);
}
