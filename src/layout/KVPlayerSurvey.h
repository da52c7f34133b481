#pragma once

#include <functional>

#include "framework/DQLayer.h"

namespace engine {
class Label;
}

class DQLayerJson;
class KVModalDialog;

/// Asks the player for a gender or an age, once in the life of the installation, and reports the answer to the
/// platform as an analytics event. Only the fact that she answered is stored.
///
/// `onDone` runs as the answered dialog starts to close, or at once when the question was answered before. The back key
/// closes the dialog without an answer and without `onDone`. A null parent stands for the running scene.
class KVPlayerSurvey : public DQLayer {
public:
    enum class KVSurveyType { Gender = 1, AgeGirls = 2, AgeKids = 3 };
    /// The keys of the store that say a question was answered, both of them flags.
    static constexpr const char* kGenderAnsweredKey = "playerSurveyGender";
    static constexpr const char* kAgeAnsweredKey = "playerSurveyAge";
    static constexpr const char* kStoredKeys[] = {kGenderAnsweredKey, kAgeAnsweredKey};
    using DoneCallback = std::function<void()>;

    static void showGenderDialog(const DoneCallback& onDone, engine::Node* parent = nullptr, int z = 0);
    static void showAgeDialogGirls(const DoneCallback& onDone, engine::Node* parent = nullptr, int z = 0);
    static void showAgeDialogKids(const DoneCallback& onDone, engine::Node* parent = nullptr, int z = 0);
    /// Asks even when it was answered before. When the layout is missing, nothing happens at all.
    static void showDialog(KVSurveyType type, const DoneCallback& onDone, engine::Node* parent = nullptr, int z = 0);

    using DQLayer::init;
    bool init(KVSurveyType type, const DoneCallback& onDone);
    void show();
    void closeMe();

    void onGenderButtonClick(engine::Node* node, DQTouchEvent* event);
    void onAgeButtonClick(engine::Node* node, DQTouchEvent* event);

private:
    void initGender();
    bool initAge();
    void bind(const std::string& name, void (KVPlayerSurvey::*handler)(engine::Node*, DQTouchEvent*));
    void setAge(const std::string& digits);
    void submitAge();
    void finish(const char* answeredKey);

    DoneCallback onDone_;
    DQLayerJson* layout_ = nullptr;
    KVModalDialog* dialog_ = nullptr;
    engine::Label* ageLabel_ = nullptr;
};
