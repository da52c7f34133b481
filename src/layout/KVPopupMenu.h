#pragma once

#include <string>
#include <vector>

#include "layout/KVToolbar.h"

/// A corner menu: its main button fans two rows of buttons out towards the middle of the window, and back in. A fixed
/// button stays in sight beside the main button while the menu is closed. It is closed whenever it enters the scene.
///
/// While open, the main button shows its picture's "_opened" variant. With `notify`, an operation also reports a click
/// of the main button to the callback.
class KVPopupMenu : public KVToolbar {
public:
    enum class Row { Horizontal, Vertical };

    static KVPopupMenu* create(const TouchCallback& onClick);
    KVPopupMenu() { setInvisibleBackKey(true); }
    using KVToolbar::init;
    bool init(const TouchCallback& onClick) override;

    // Buttons. The arguments are those of `addButton`.

    DQButton* setMainButton(const std::string& file, float x, float y, int tag = kMainButtonTag, float scale = 1,
                            const char* pressedSuffix = nullptr, const char* pressedFile = nullptr, int z = 0,
                            int touchPriority = 0);
    DQButton* addHorizontalButton(const std::string& file, int tag, float scale = 1,
                                  const char* pressedSuffix = nullptr, const char* pressedFile = nullptr,
                                  int touchPriority = 0);
    DQButton* addVerticalButton(const std::string& file, int tag, float scale = 1, const char* pressedSuffix = nullptr,
                                const char* pressedFile = nullptr, int touchPriority = 0);
    DQButton* addFixedHorizontalButton(const std::string& file, int tag, float scale = 1,
                                       const char* pressedSuffix = nullptr, const char* pressedFile = nullptr,
                                       int touchPriority = 0);
    DQButton* addFixedVerticalButton(const std::string& file, int tag, float scale = 1,
                                     const char* pressedSuffix = nullptr, const char* pressedFile = nullptr,
                                     int touchPriority = 0);
    /// A fixed vertical button; `z` has no effect.
    DQButton* setVerticalMoreGameButton(const std::string& file, int tag, float scale, const char* pressedSuffix,
                                        const char* pressedFile, int z, int touchPriority);
    /// An open menu closes first, and the button goes once it has slid home.
    void removeItem(int tag);

    // Rows by tag. These put the buttons in their closed places at once.

    void setMainButtonTag(int tag);
    void setHorizontalButtonTags(const std::vector<int>& tags);
    void setVerticalButtonTags(const std::vector<int>& tags);
    int getHorizontalButtonCount() const { return static_cast<int>(horizontal_.all.size()); }
    int getVerticalButtonCount() const { return static_cast<int>(vertical_.all.size()); }
    /// The first place of the tag in the list, or -1.
    static int getTagIndex(const std::vector<int>& tags, int tag);

    void setButtonSpace(int points) { buttonSpace_ = points; }
    int getButtonSpace() const { return buttonSpace_; }
    /// Makes a touch that misses the buttons close the menu. The touch still reaches what lies below.
    void setAutoCloseMenu(bool closes) { autoCloses_ = closes; }
    bool isAutoCloseMenu() const { return autoCloses_; }

    bool isOpened() const { return opened_; }
    /// Nothing when it is open already.
    void openMenu(bool notify);
    /// Nothing when it is closed already, unless forced; a forced close is not animated.
    void closeMenu(bool notify, bool force = false);
    void toggleMenu(bool notify);

    void onMenuButtonClick(engine::Node* button, DQTouchEvent* event) override;
    void onEnter() override;

protected:
    void _openMenu();
    void _closeMenu(bool animated);
    void openMenu(Row row, engine::Vec2 step, bool immediate);
    void closeMenu(Row row, bool immediate);
    void refreshMainItem();

private:
    struct RowTags {
        std::vector<int> all;
        std::vector<int> fixed;
    };

    const RowTags& tagsOf(Row row) const { return row == Row::Horizontal ? horizontal_ : vertical_; }
    engine::Vec2 stepAlong(Row row, const DQButton& main) const;
    bool hitsButton(const engine::Touch* touch) const;
    void closeRows(bool immediate);
    void reportMainClick();

    int mainTag_ = kMainButtonTag;
    engine::Size mainSize_;
    int buttonSpace_ = 10;
    bool autoCloses_ = false;
    bool opened_ = false;
    RowTags horizontal_;
    RowTags vertical_;
};
