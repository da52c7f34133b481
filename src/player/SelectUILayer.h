#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/DQLayer.h"
#include "framework/DQScrollItem.h"

class DQHScrollLayer;
class DQScrollLayer;
class DQSprite;

enum class UIStyle {
    Horizontal = 0,
    Vertical = 1,  ///< Builds no strip.
};

/// The carousel from which the player picks a hair style, a dress, a shoe... Its thumbnails scroll sideways over a
/// layer of the scene's layout, larger and in front near the middle. A tap on one in the middle third picks it; a tap
/// on another, or the end of a drag, glides the strip until an item is centred.
///
/// Add it to the parent of that layer, which must start at x 0 and be placed by its lower left corner. An item's tag is
/// its place in the strip, from 0; its key in the tool table is the carousel's name and tag + 1 in three digits.
///
/// A priced item wears its tag wherever it scrolls, clipped with it at the strip's edges; a tap on the tag offers it.
/// Destroying a carousel takes away every price tag on screen, so let go of the old one before creating the next.
class SelectUILayer : public DQLayer {
public:
    using ItemCallback = std::function<void(int tag)>;
    using Sprites = std::vector<engine::Ref<DQSprite>>;

    /// Among an item's children.
    static constexpr int kBackgroundTag = 4561;
    static constexpr int kLightTag = 7539;

    /// Shows the pictures "<filePrefix>001.png" to "040.png" that exist. The name chooses backgrounds and lights.
    /// `lockTypes` goes by tag, and is empty when nothing has a price. `rows` items share a column.
    static SelectUILayer* create(DQLayer* parentLayer, const std::string& name, const std::string& filePrefix,
                                 UIStyle style, float itemSpace, const std::vector<int>& lockTypes, int rows);
    /// Shows the given sprites, each in a column 200 wide.
    static SelectUILayer* create(DQLayer* parentLayer, const std::string& name, const Sprites& sprites, UIStyle style,
                                 float itemSpace, const std::vector<int>& lockTypes, int rows);

    using DQLayer::init;
    bool init(DQLayer* parentLayer, const std::string& name, const DQScrollItem::List& items, UIStyle style,
              float itemSpace, const std::vector<int>& lockTypes, int rows);
    ~SelectUILayer() override;

    // ---- Picking ----

    void setSelectLayerItemOnClick(ItemCallback callback) { onItemClick_ = std::move(callback); }
    /// Runs when a glide ends, with the centred item's tag, or -1 when that item has gone.
    void setOnScrollAniStopedCallBack(ItemCallback callback) { onGlideEnded_ = std::move(callback); }
    /// On (the default), a tap must hit something opaque: the item's background or, without one, its picture.
    void setIsCheckAlphaOnClick(bool checks) { checksAlpha_ = checks; }
    /// Whether the item is in the middle third at this moment.
    bool isItemOnShow(int index) const;

    // ---- Look ----

    /// At the middle, and at the edges.
    void setItemMaxAndMinScale(float max, float min);
    /// Without `alsoFirst`, item 0 (which usually means "none") is left bare.
    void setIsShowItemBgSprite(bool show, bool alsoFirst);
    void removeFirstItemBgSprite();
    /// Moves the one light behind that item. An index outside the strip does nothing.
    void addSelectedStateLight(int index);
    void removeSelectedStateLight();
    std::string getBgSpritePath() const;
    std::string getBgSpriteSelectedStatePath() const;

    // ---- The strip ----

    /// Null for the vertical style.
    DQHScrollLayer* getScrollLayer() const { return strip_; }
    /// Room before the first item and after the last.
    void setSelectLayerFirstLastSpace(float first, float last);
    /// The strip's positions that centre its first and its last item. An empty strip answers where it is.
    engine::Vec2 getScrollLayerFirstThumPos() const;
    engine::Vec2 getScrollLayerLastThumPos() const;
    void showTheLastThum();
    /// Jumps to the end and sweeps back to the first item, to show how much there is.
    void playFromEndItemToStartItemAni(float delay, float duration);
    /// Deletes designed dress `index` - 1 from the store, and closes the gap that its item leaves.
    void removeShowItem(int index);

    /// Lays the items out in their columns. `bindTouch` also makes them tappable and gives them their price tags.
    void refreshHorizontalItemPos(bool bindTouch, float verticalOffset);
    /// Sizes and orders the items by their distance from the middle, and finds the one on show. Runs every frame.
    void updateItemsScaleAndZorder(bool unused = false);
    /// Glides the item on show to the middle.
    void playScrollTouchEndedAni(DQScrollLayer* strip);

    void onEnterTransitionDidFinish() override;
    void update(float dt) override;

private:
    void initLayerThing(DQLayer* parentLayer, const DQScrollItem::List& items, UIStyle style, float itemSpace,
                        int rows);
    void createHorizontalScrollLayer(DQLayer* parentLayer, const DQScrollItem::List& items, float verticalOffset);
    void autoChangeCreatedBoolVariable(float seconds);
    /// After a removal, centres the item that is now at that index, or else the last.
    void closeUpAt(int index);

    bool showsDesigns() const;
    int getItemCount() const;
    std::vector<DQSprite*> getItemSprites() const;
    DQSprite* getItemSprite(int index) const;
    engine::Vec2 getCentringPosition(int index) const;
    /// In the space that `centre_` is measured in.
    float getPlaceOf(const engine::Node* item) const;

    void bindItem(DQSprite* item);
    void addItemPriceAndBgSprite(DQSprite* item, const std::string& key, int lockType, int price);
    DQSprite* addBackground(DQSprite* item) const;

    bool selectUILayerItemOnTouchAble(engine::Node* item, DQTouchEvent* event);
    bool selectUILayerItemOnWillMoveTo(engine::Node* item, DQTouchEvent* event);
    void selectUILayerItemOnTouchEnded(engine::Node* item, DQTouchEvent* event);
    void setAutoResumeClickItemFlag(float seconds);
    void scrollStopedCallBack(DQScrollLayer* strip);

    DQHScrollLayer* strip_ = nullptr;
    UIStyle style_ = UIStyle::Horizontal;
    int rows_ = 1;
    DQLayer* parentLayer_ = nullptr;
    float itemSpace_ = 0;
    std::vector<int> lockTypes_;
    std::string group_;
    engine::Ref<DQSprite> light_;
    ItemCallback onGlideEnded_;
    float centre_ = 0;
    float showBandLow_ = 0;
    float showBandHigh_ = 0;
    float frontLimit_ = 0;
    ItemCallback onItemClick_;
    bool checksAlpha_ = true;
    /// For a moment after a pick, so that the same finger cannot also start a glide.
    bool justPicked_ = false;
    engine::Ref<DQSprite> itemOnShow_;
    float maxScale_ = 1;
    float minScale_ = 0.75f;
    /// For a moment after the strip is built, so that its first settling is not taken for a drag.
    bool justCreated_ = true;
};
