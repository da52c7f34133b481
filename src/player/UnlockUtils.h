#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}
class DQSprite;

/// Price tags on the tools that cost gold before their first use, and the buying of those tools.
///
/// It is the tag on screen that locks a tool: one without a visible tag may be used. A tool's key is whatever text its
/// scene goes by, and is stored as it is when the tool is bought. All screens share one list of tags.
class UnlockUtils {
public:
    /// The lock type of a tool with a price. Every other type is a free tool.
    static constexpr int kGoldLock = 3;

    UnlockUtils() = delete;

    /// Pops a new tag into `parent`, unless the tool is free or bought. A tap on the tag offers the tool.
    static void addToolLockTagPic(const std::string& key, int lockType, int price, engine::Node* parent,
                                  engine::Vec2 position, int zOrder, float scale);
    /// Turns a layout's sprite into the tag, or hides it when the tool is free or bought. Lock type 0 leaves it as it
    /// is. This kind of tag takes no taps.
    static void addToolLockTagPic(const std::string& key, int lockType, int price, DQSprite* sprite);

    /// The price that the tool table gives a key; 0, and logged, when it has no such row.
    static int getToolPrice(const std::string& key);
    static bool isUnlockedWithThis(const std::string& key, int lockType);
    /// Ask before every use. For a tagged tool it answers false, and offers to sell it or says that gold is short.
    static bool isCanUseThisTool(const std::string& key);
    static void showBuyWithGoldMessageDialog(const std::string& key, int price);

    /// A layout's tag before a created one; null when the tool has neither.
    static DQSprite* getLockSprite(const std::string& key);
    /// Bursts the tags of the tools that have been bought.
    static void refreshLockState();
    /// Takes away every tag, whoever added it.
    static void removeNowLock(bool effect, float delay, float duration);

    /// At scale 0, with the key as its user string. Null when there is no such picture.
    static DQSprite* createLockSprite(const std::string& file, const std::string& key, engine::Node* parent,
                                      engine::Vec2 position, int zOrder);
    static void showToolLockAni(DQSprite* tag, float scale);
    /// Shrinks and hides the tag; `effect` adds a burst of stars.
    static void hideToolLockAni(DQSprite* tag, bool remove, bool effect, float delay, float duration);
};
