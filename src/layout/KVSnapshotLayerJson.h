#pragma once

#include <functional>
#include <string>
#include <vector>

#include "layout/KVModalDialog.h"

namespace engine {
class Texture;
}

class DQLayerJson;
class DQSprite;

/// Shows a photo just taken: a flash, then the photo in a frame with a row of buttons. It removes itself when closed.
///
/// Its layout has a layer "mainLayer" at scale 1, which is stretched to the photo's shape and shrunk to fit the screen,
/// and under it a layer "pic" for the photo, a sprite "bg" that measures the frame, optionally a sprite "close", and
/// any nodes named "button...". Its animations are "aniFlash", "aniShow" and "aniClose"; they must not scale any of
/// those nodes.
class KVSnapshotLayerJson : public KVModalDialog {
public:
    /// Adds the dialog to `parent`, or to the running scene, and shows it. Null when the picture, the layout or one of
    /// its nodes is missing; no callback will then ever run.
    static KVSnapshotLayerJson* snapShow(const std::string& layoutFile, engine::Texture* texture,
                                         engine::Node* parent = nullptr, int z = 0);
    /// Makes the picture file the last screenshot and shows that.
    static KVSnapshotLayerJson* snapShow(const std::string& layoutFile, const std::string& picturePath,
                                         engine::Node* parent = nullptr, int z = 0);
    using KVModalDialog::init;
    virtual bool init(const std::string& layoutFile, engine::Texture* texture);

    /// Hears the "button..." nodes, and also "close", with no event, however the dialog is closed.
    void setOnButtonClick(const TouchCallback& callback);
    /// Nothing when the layout has no such label.
    void setButtonLabelString(const std::string& name, const std::string& text);

    DQLayerJson* getLayerJson() const { return layout_; }
    DQSprite* getPictureSprite() const { return picture_; }

protected:
    /// The mask waits until the flash is over.
    void doShowMaskLayer() override {}
    void doShowAnimation(int type) override;
    void doHideMaskLayer() override;
    void doEventClosed() override;
    /// The close animation decides when the dialog goes.
    void doCloseHide() override {}
    void doCloseAnimation(int type) override;

private:
    void framePicture(DQLayer& place, DQLayer& frame);
    std::vector<engine::Node*> buttons() const;
    void playOnce(const char* animation, const std::function<void()>& then);

    DQLayerJson* layout_ = nullptr;
    DQSprite* picture_ = nullptr;
    TouchCallback onButtonClick_;
};
