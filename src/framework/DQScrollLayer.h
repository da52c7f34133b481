#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "framework/DQLayer.h"
#include "framework/DQScrollItem.h"

class DQTrackBar;

/// A row (DQHScrollLayer) or column (DQVScrollLayer) of items that the player drags, flings or pages through.
///
/// The list itself is what moves, behind a window that stays put: the scroll rect and the touch rect are in the
/// parent's space. A "position" below is the list's own x or y, whichever it scrolls along. Item i's node has tag i.
class DQScrollLayer : public DQLayer {
public:
    using ListCallback = std::function<void(DQScrollLayer*)>;
    using PageCallback = std::function<void(DQScrollLayer*, int newPage, int oldPage)>;

    /// The items of one page; -1 where there is none.
    struct PageItems {
        int first = -1;
        int last = -1;
        /// The list's y that shows the page, or minus its x.
        float scrollPosition = 0;
    };

    // ---- Filling: one of these two, after create() ----

    /// Lays the items out in order from the start of `scrollRect`, replacing all children.
    ///  - `touchRect`: where the list can be touched; null is the scroll rect.
    ///  - `lazyPages`: only the items of the shown page and its neighbours are loaded and visible.
    ///  - `effectOpacity`, `effectColor`: the items' press effect; 255 and white is none.
    ///  - `itemTouchRects`: an item that is a layer can be touched across the whole breadth of the touch rect.
    void initWithItems(const DQScrollItem::List& items, const engine::Rect& scrollRect, const engine::Rect* touchRect,
                       bool lazyPages, std::uint8_t effectOpacity, engine::Color3 effectColor, bool clickAble,
                       bool itemTouchRects, bool clip, float spacing, float leadingOffset);
    /// Makes items of the children that have the mixin, where they lie. The list's own box becomes the scroll rect.
    void initWithSubNodes(bool clip);
    /// The pressed variant that `initWithItems` gives every item.
    void setSpriteItemSelectedSuffix(const char* suffix, const char* fileName);

    // ---- Items ----

    const DQScrollItem::List& getItems() const { return items_; }
    int getItemCount() const { return static_cast<int>(items_.size()); }
    /// Null outside the list.
    DQScrollItem* getItem(int index) const;
    DQScrollItem* getItem(engine::Node* content) const { return getItem(getItemIndex(content)); }
    int getItemIndex(engine::Node* content) const { return content->getTag(); }

    /// The items after the place slide aside; then the new node joins the list and `completion` runs. Answers where
    /// the node will lie. The index is clamped to the list.
    engine::Vec2 insertItem(int index, DQScrollItem* item, float duration, ListCallback completion = {},
                            float delay = 0);
    engine::Vec2 addItem(DQScrollItem* item, float duration, ListCallback completion = {}, float delay = 0);
    /// The items after it slide up; then `completion` runs. Nothing at all happens for an item outside the list.
    void removeItem(int index, float duration, bool removeNode, ListCallback completion = {});
    void removeItem(DQScrollItem* item, float duration, bool removeNode, ListCallback completion = {});
    void removeItem(engine::Node* content, float duration, bool removeNode, ListCallback completion = {});

    void setOnItemClick(TouchCallback callback) { onItemClick_ = std::move(callback); }
    /// An index outside the list selects nothing.
    void setSelectedItem(int index);
    int getSelectedItem() const { return selectedItem_; }
    int getPreSelectedItem() const { return preSelectedItem_; }

    // ---- Range ----

    virtual bool isHScrollbox() const = 0;
    const engine::Rect& getScrollRect() const { return scrollRect_; }
    const engine::Rect& getTouchRect() const { return getCustomizeTouchRect(); }
    /// Sets both rectangles and the clip area.
    void setScrollRect(const engine::Rect& rect);
    /// Takes the list's present place and box as its first page and its window.
    void resetScrollRectWithBoundingBox();

    float getMinPosition() const;
    float getMaxPosition() const;
    engine::Vec2 getFirstPagePosition() const { return firstPagePosition_; }
    engine::Vec2 getLastPagePosition() const;
    /// The position that has scrolled past the items up to `index`, counted from position 0.
    virtual float getItemScrollPosition(int index) const = 0;

    /// Measures the items again and settles. The page count stays.
    void refreshScrollContent();
    void setScrollContentLength(float length) { contentLength_ = length; }
    /// Extra room before the first item and after the last.
    void setScrollFirstLastSpace(float first, float last);
    /// On, a drag stops hard, `beyond` above the present maximum and `below` under the minimum, and nothing bounces.
    void setLimitScroll(bool limited, float beyond = 0, float below = 0);

    // ---- Scrolling ----

    /// Settles after a drag of that length and time: flings, bounces, or turns the page. With 0, 0 it just brings the
    /// list back into range.
    void updateScrollPosition(float distance, std::int64_t milliseconds);
    void setOnScrollStoped(ListCallback callback) { onScrollStoped_ = std::move(callback); }
    /// Runs whenever the list has come to rest.
    virtual void doEventScrollStoped(engine::Node* node);

    /// Holds the list still, even under the finger, until a moment after `resumeScroll`.
    void pauseScroll();
    void resumeScroll();
    bool isScrollPaused() const { return scrollPaused_; }

    // ---- Pages: each as long as the scroll rect ----

    /// On, a drag turns one page or springs back.
    void setPageMode(bool pageMode) { pageMode_ = pageMode; }
    /// Off, the list cannot be dragged, and pages are jumped to and wrap around.
    void setIsPageScrollAni(bool animated);
    bool getIsPageScrollAni() const { return pageScrollAni_; }

    int getPageCount() const { return pageCount_; }
    float getCurrentPage() const;
    float getPageFromPosition(float position) const;
    virtual PageItems getPageItems(float page) const;
    DQScrollItem* getCurrentPageFirstItem() const { return getItem(getPageItems(getCurrentPage()).first); }

    void showPage(float page, bool async, bool animate);
    void showCurrPage(bool animate) { showPage(currentPage_, true, animate); }
    void showNextPage() { showPage(currentPage_ + 1, true, true); }
    void showPrevPage() { showPage(currentPage_ - 1, true, true); }
    void showLast(bool async, bool animate);
    void showPageAndHideOther(float page);
    /// Shows the current page unless one was shown before. Entering the scene does this.
    void loadFirstPageOnce(bool async, bool animate);
    void setFirstPageLoaded(bool loaded) { firstPageLoaded_ = loaded; }
    /// Loads and shows the items of the page and its neighbours, and hides the others.
    void lazyLoadPage(float page, bool async);

    void setOnPageChange(PageCallback callback) { onPageChange_ = std::move(callback); }
    void setPageChangedTrackbar(DQTrackBar* bar);
    DQTrackBar* getPageChangedTrackbar() const { return trackBar_; }

    // ---- Background ----

    /// Marks the children of the protected node that `lockLayerJsonBackground` holds still.
    static constexpr int kBackgroundTag = 32020;

    /// A child behind the items, which scrolls with them. Null removes it.
    void setBackground(DQBase* background, float x, float y);
    /// Keeps the protected node's background in the middle of the window while the list moves.
    void lockLayerJsonBackground();

    static bool compareNodeByPositionX(const engine::Node* a, const engine::Node* b);
    static bool compareNodeByPositionY(const engine::Node* a, const engine::Node* b);

    bool containsTouchLocation(const engine::Touch* touch) const override;
    bool doEventTouchAble(engine::Node* node, DQTouchEvent* event) override;
    bool doEventWillMoveTo(engine::Node* node, DQTouchEvent* event) override;
    void doEventMoveEnded(engine::Node* node, DQTouchEvent* event) override;
    void onEnter() override;
    void update(float dt) override;

protected:
    DQScrollLayer();

    engine::Rect getTouchRectInWorld() const override;
    /// The scaled length of the items up to and including `index`, with their spacing.
    float getLengthThrough(int index) const;
    /// A click selects its item. Set it before `initWithItems`.
    void setSelectsOnClick(bool selects) { selectsOnClick_ = selects; }

private:
    static constexpr int kNothingSelected = -1;
    static constexpr int kNeverSelected = -2;
    static constexpr float kGlideSeconds = 0.3f;

    // The scrolling axis of a point, a size and the list's own scale.
    float along(engine::Vec2 point) const { return isHScrollbox() ? point.x : point.y; }
    float along(engine::Size size) const { return isHScrollbox() ? size.width : size.height; }
    float getScaleAlong() const { return along(engine::Vec2{getScaleX(), getScaleY()}); }
    engine::Vec2 withAlong(engine::Vec2 point, float position) const;
    /// The offset that leads this far towards the later items: right, or down.
    engine::Vec2 forward(float length) const;

    void resetWindow(const engine::Rect& scrollRect, const engine::Rect& touchRect);
    float placeItem(const DQScrollItem& item, float cursor) const;
    void prepareItem(DQBase& content, std::uint8_t effectOpacity, engine::Color3 effectColor, bool clickAble);
    void shareTouchesWith(DQBase& content) const;
    void spreadTouchRect(const DQScrollItem& item, float anchorOffset) const;
    std::vector<engine::Node*> getChildrenInListOrder() const;
    engine::Size measureSlot(const engine::Node* previous, const engine::Node* node, const engine::Node* next) const;
    void countPages();
    void onItemClick(engine::Node* node, DQTouchEvent* event);

    float getLastPage() const { return static_cast<float>(pageCount_ - 1); }
    float resolvePage(float page) const;
    void announcePage();
    void turnPageAfterDrag(float distance);

    /// How much longer the content is than the window.
    float getOverhang() const;
    float nearestInRange(float position) const;
    void stretchRubberBand(DQTouchEvent& event);
    void settle() { updateScrollPosition(0, 0); }
    float fling(float distance, std::int64_t milliseconds);
    float springBack();
    engine::Action* glideTo(float duration, float position) const;
    void runScrollAction(engine::Action* action);
    void onScrollActionEndCallback() { doEventScrollStoped(this); }
    void onResumeScrollTimer();

    float getInsertionPosition(int index) const;
    void shiftItemsFrom(int index, int tagChange, float distance, float duration, float wait);
    void finishEditAfter(float seconds, const char* keyPrefix, std::function<void()> lastStep, ListCallback completion);

    /// Numbers the edits of all lists, so that the timers of overlapping ones never replace each other.
    static inline int s_scheduleNo = 0;

    DQScrollItem::List items_;
    float spacing_ = 0;
    bool lazyPages_ = false;
    bool builtFromSubNodes_ = false;
    Variant itemSelectedVariant_;
    int selectedItem_ = kNothingSelected;
    int preSelectedItem_ = kNeverSelected;
    bool selectsOnClick_ = false;

    engine::Rect scrollRect_;
    engine::Vec2 firstPagePosition_;
    float contentLength_ = 0;
    float firstSpace_ = 0;
    float lastSpace_ = 0;
    bool limited_ = false;
    bool scrollPaused_ = false;
    engine::Vec2 lastTouchPoint_;

    int pageCount_ = 0;
    float currentPage_ = 0;
    float previousPage_ = 0;
    bool pageMode_ = false;
    bool pageScrollAni_ = true;
    bool firstPageLoaded_ = false;

    engine::Ref<DQTrackBar> trackBar_;
    engine::Ref<engine::Node> background_;
    TouchCallback onItemClick_;
    PageCallback onPageChange_;
    ListCallback onScrollStoped_;
};
