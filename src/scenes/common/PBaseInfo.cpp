/*
 * Builds the dialog with the contact, like and rate buttons. A table ties each button's node to
 * its caption and its action, and one loop sets them up, so a further button needs a row there and
 * a node in the layout. The dialog is put on the running scene and then popped in.
 */
#include <algorithm>

#include "app/Common.h"
#include "app/config/CommonTemplate.h"
#include "app/config/Tables.h"
#include "bridge/DQUtils.h"
#include "bridge/Settings.h"
#include "engine/core/Log.h"
#include "engine/platform/Language.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "layout/DQLayerJson.h"
#include "layout/KVToolbar.h"
#include "player/GameDialog.h"
#include "player/LayoutHelpers.h"
#include "scenes/common/PBase.h"

using namespace engine;

namespace {

constexpr const char* kInfoLayout = "game/json/infoDialog.json";

void openSocialPage() {
    const bool chinese = ConfigLanguageSetting::instance()->getCurLanguage() == static_cast<int>(Language::Chinese);
    const char* link = chinese ? Settings::kSocialPageLinkChinese : Settings::kSocialPageLink;
    DQUtils::openURL(link);
    log("GR : like us to %sAPP_LANG_IS_CN, URL : %s", chinese ? "" : "NO ", link);
}

void writeFeedback() {
    // The details are appended to the configured mail value, and both go to the mail call as one
    // string.
    const std::string details = DQUtils::callaction_retstr(ActionCode::kFeedbackDetails, "");
    DQUtils::callaction_void(ActionCode::kSendMail, CommonTemplate::valueOf(CommonTemplate::kFeedbackMail) + details);
}

void rateGame() { DQUtils::promptForRating(nullptr, "", CommonTemplate::valueOf(CommonTemplate::kStoreLink), false); }

struct InfoButton {
    // The button's node in the layout. showInfoDialog repeats two of these names to hide their
    // buttons, so a renamed node must be changed in both places.
    const char* name;
    const char* messageKey;
    void (*act)();
};

constexpr InfoButton kButtons[] = {{"contact_us", "info:contact_us", writeFeedback},
                                   {"like_us", "info:like_us", openSocialPage},
                                   {"rate_us", "info:rate_us", rateGame}};

// Only ever shrinks, and keeps the proportions. A 300 by 40 caption in a 200 by 50 limit gets the
// smaller of 0.67 and 1.25, so its scale is multiplied by 0.67. The size measured includes the
// present scale, which is why the factor multiplies that scale and does not replace it.
void shrinkToFit(Label* label, Size limit) {
    const Size size = label->getContentSize() * label->getScale();
    if (size.width <= limit.width && size.height <= limit.height) return;
    label->setScale(label->getScale() * std::min(limit.width / size.width, limit.height / size.height));
}

void setUpButton(DQLayerJson* layout, const InfoButton& button) {
    const DQBase* bound = setNodeOnClick(layout, button.name, [act = button.act] {
        Common::sound.play("Common:002");
        act();
    });
    // A button missing from the layout, or one without a label named text, is left without a
    // caption. Without the limit node the caption keeps its size.
    auto* caption = bound ? dynamic_cast<Label*>(bound->nodeInstance()->getChildByName("text")) : nullptr;
    if (!caption) return;
    caption->setString(MessageTemplate::text(button.messageKey));
    if (const Node* limit = layout->findSubNode("text_limited")) shrinkToFit(caption, limit->getBoundingBox().size);
}

}  // namespace

void PBase::showInfoDialog() {
    GameDialog* dialog = GameDialog::create(kInfoLayout);
    if (!dialog) return;

    DQLayerJson* layout = dialog->getLayout();
    setLabelMessage(layout, "titileLabel", "info:title");
    for (const InfoButton& button : kButtons) setUpButton(layout, button);
    const DQBase* closeButton = setNodeOnClick(layout, "close", [dialog] {
        Common::sound.play("Common:004");
        dialog->close();
    });
    if (closeButton) closeButton->nodeInstance()->setTag(KVToolbar::kBackButtonTag);
    // On this channel only the contact button remains. The buttons were set up all the same and
    // are merely hidden.
    if (DQUtils::getKavrelChannel() == "TOUTIAO") {
        setNodeVisible(layout, "like_us", false);
        setNodeVisible(layout, "rate_us", false);
    }
    Director::instance().getRunningScene()->addChild(dialog);
    dialog->popIn(KVModalDialogAnimationType::Pop);
}
