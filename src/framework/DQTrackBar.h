#pragma once

#include <string>

#include "framework/DQLayer.h"

class DQSprite;

/// The row of dots that shows which page of a scroll list is on view. It is placed by its middle.
class DQTrackBar : public DQLayer {
public:
    static DQTrackBar* create();
    bool init() override;

    void setSpriteFile(const std::string& normalFile, const std::string& selectedFile, float scale, float spacing);
    /// Makes the dots anew and selects the second one. A count below 1 is ignored.
    void setCount(int count);
    int getCount() const { return count_; }
    /// An index without a dot is ignored.
    void setSelectIndex(int index);
    int getSelectedIndex() const { return selectedIndex_; }
    /// There are no dots unless both pictures load.
    void recreateSprites();

    DQTrackBar* clone(bool withCallbacks, bool withPlainChildren) override;

private:
    DQSprite* makeDot(const std::string& file) const;

    std::string normalFile_;
    std::string selectedFile_;
    float dotScale_ = 1;
    float spacing_ = 0;
    int count_ = 0;
    int selectedIndex_ = -1;
    engine::Ref<DQSprite> selectedDot_;
};
