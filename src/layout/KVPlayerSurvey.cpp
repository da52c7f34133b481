/*
 * Turns the button clicks of a JSON layout into one analytics event and a stored flag. The gender
 * and age entry points look at the flag first, and either call back at once or build the survey.
 * `init` loads the layout, binds its buttons by name and wraps it in a modal dialog, which `show`
 * opens. The age being typed lives only in the text of `ageLabel_`. An accepted answer is reported
 * first, then `finish` stores the flag, closes the dialog and runs the callback.
 */
#include "layout/KVPlayerSurvey.h"

#include <cstdlib>

#include "bridge/DQUtils.h"
#include "engine/io/Store.h"
#include "engine/platform/Language.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "layout/DQLayerJson.h"
#include "layout/KVModalDialog.h"

using namespace engine;
using KVSurveyType = KVPlayerSurvey::KVSurveyType;

namespace {

// Used both to bind the digit keys and to read the digit back out of a clicked node's name. It
// must stay a whole literal, because `data()` is passed on as a null-terminated string.
constexpr std::string_view kDigitKeyPrefix = "number_";
constexpr std::uint8_t kMaskOpacity = 72;
constexpr float kAgeFontSize = 40;
constexpr size_t kMostAgeDigits = 2;

DQLayerJson* createLayout(KVSurveyType type) {
    switch (type) {
        case KVSurveyType::Gender: return DQLayerJson::create("survey/GenderSurvey.json");
        case KVSurveyType::AgeGirls: return DQLayerJson::create("survey/AgeSurveyGirls.json");
        case KVSurveyType::AgeKids: return DQLayerJson::create("survey/AgeSurveyKids.json");
    }
    return nullptr;
}

// Both age dialogs pass the same key, so an answer to one silences the other too. When the flag is
// set, `onDone` runs before this returns.
void askOnce(const char* answeredKey, KVSurveyType type, const KVPlayerSurvey::DoneCallback& onDone, Node* parent,
             int z) {
    if (!Store::instance().getBool(answeredKey)) {
        KVPlayerSurvey::showDialog(type, onDone, parent, z);
    } else if (onDone) {
        onDone();
    }
}

// The language becomes part of the event name: "gender" is sent as "genderCN" on a Chinese device
// and as "genderEN" on one in any other language.
void reportAnswer(const std::string& question, const std::string& answer) {
    DQUtils::umengEvent1(question + (deviceLanguage() == Language::Chinese ? "CN" : "EN"), answer);
}

}  // namespace

void KVPlayerSurvey::showGenderDialog(const DoneCallback& onDone, Node* parent, int z) {
    askOnce(kGenderAnsweredKey, KVSurveyType::Gender, onDone, parent, z);
}

void KVPlayerSurvey::showAgeDialogGirls(const DoneCallback& onDone, Node* parent, int z) {
    askOnce(kAgeAnsweredKey, KVSurveyType::AgeGirls, onDone, parent, z);
}

void KVPlayerSurvey::showAgeDialogKids(const DoneCallback& onDone, Node* parent, int z) {
    askOnce(kAgeAnsweredKey, KVSurveyType::AgeKids, onDone, parent, z);
}

void KVPlayerSurvey::showDialog(KVSurveyType type, const DoneCallback& onDone, Node* parent, int z) {
    if (!parent) parent = Director::instance().getRunningScene();
    // Without a scene, or when `init` fails, the survey is dropped and `onDone` does not run.
    auto* survey = parent ? makeAndInit<KVPlayerSurvey>(type, onDone) : nullptr;
    if (!survey) return;

    parent->addChild(survey, z);
    survey->show();
}

bool KVPlayerSurvey::init(KVSurveyType type, const DoneCallback& onDone) {
    onDone_ = onDone;
    // One null check covers both failures: a base layer that did not start, and a layout that
    // could not be made.
    layout_ = DQLayer::init() ? createLayout(type) : nullptr;
    if (!layout_) return false;

    if (type == KVSurveyType::Gender) {
        initGender();
    } else if (!initAge()) {
        return false;
    }
    layout_->setIgnoresAnchor(false);
    layout_->setAnchorPoint(kAnchorMiddle);
    layout_->setPosition(Director::instance().getWindowSize().middle());

    dialog_ = KVModalDialog::create(layout_, true);
    dialog_->setMaskOpacity(kMaskOpacity);
    addChild(dialog_);
    return true;
}

void KVPlayerSurvey::initGender() {
    bind("girl_button", &KVPlayerSurvey::onGenderButtonClick);
    bind("boy_button", &KVPlayerSurvey::onGenderButtonClick);
}

// The label is looked up before anything is bound, since the digit handler, `setAge` and
// `submitAge` use it unchecked.
bool KVPlayerSurvey::initAge() {
    ageLabel_ = layout_->getSubLabel("age_input_label");
    if (!ageLabel_) return false;

    bind("delete_button", &KVPlayerSurvey::onAgeButtonClick);
    bind("ok_button", &KVPlayerSurvey::onAgeButtonClick);
    for (int digit = 0; digit <= 9; ++digit) {
        bind(DQUtils::stringAddInt(kDigitKeyPrefix.data(), digit, 1), &KVPlayerSurvey::onAgeButtonClick);
    }
    ageLabel_->setSystemFontSize(kAgeFontSize);
    setAge("");
    return true;
}

// The handler holds a bare `this`, so the layout's buttons must not be clicked after the survey is
// gone.
void KVPlayerSurvey::bind(const std::string& name, void (KVPlayerSurvey::*handler)(Node*, DQTouchEvent*)) {
    layout_->setSubNodeOnClick(name, std::bind_front(handler, this), DQLayerJson::kKeepEffects, 0, true);
}

void KVPlayerSurvey::show() { dialog_->show(KVModalDialogAnimationType::Grow); }

void KVPlayerSurvey::onGenderButtonClick(Node* node, DQTouchEvent* /*event*/) {
    if (node->getName() == "boy_button") reportAnswer("gender", "boy");
    if (node->getName() == "girl_button") reportAnswer("gender", "girl");
    finish(kGenderAnsweredKey);
}

void KVPlayerSurvey::onAgeButtonClick(Node* node, DQTouchEvent* /*event*/) {
    const std::string& name = node->getName();
    if (name == "ok_button") {
        submitAge();
    } else if (name == "delete_button") {
        setAge("");
    } else if (name.starts_with(kDigitKeyPrefix)) {
        // With "1" in the label, "number_2" gives "12". A third digit makes the text too long and
        // is ignored. A lone "0" is refused as well, so an age has no leading zero and lies
        // between 1 and 99.
        const std::string age = ageLabel_->getString() + name.substr(kDigitKeyPrefix.size());
        if (age.size() <= kMostAgeDigits && age != "0") setAge(age);
    }
}

// Every change of the age goes through here, which keeps the delete key hidden while there is
// nothing to delete. That key clears the whole age, not just its last digit.
void KVPlayerSurvey::setAge(const std::string& digits) {
    ageLabel_->setString(digits);
    if (Node* deleteKey = layout_->getSubNode("delete_button")) deleteKey->setVisible(!digits.empty());
}

void KVPlayerSurvey::submitAge() {
    const std::string& age = ageLabel_->getString();
    // An empty label counts as 0, so OK without an age shows the hint and leaves the dialog open.
    if (std::atoi(age.c_str()) <= 0) return DQUtils::showMessage(DQUtils::getLocalizedString("age_survey_hint"));

    reportAnswer("age", age);
    finish(kAgeAnsweredKey);
}

void KVPlayerSurvey::finish(const char* answeredKey) {
    // Stored before the callback runs, so a callback that asks the same question again finds it
    // answered.
    Store::instance().setBool(answeredKey, true);
    Store::instance().flush();
    closeMe();
}

void KVPlayerSurvey::closeMe() {
    DQUtils::playEffect("close", false, 1);
    dialog_->close(KVModalDialog::kAsShown);
    // The local copy keeps the function alive even if the callback causes this survey to be
    // destroyed.
    if (const DoneCallback callback = onDone_) callback();
}
