#include "framework/DQScrollItem.h"

#include "framework/DQSprite.h"

using namespace engine;

DQScrollItem* DQScrollItem::create(DQBase* content, float width, float height) {
    return make<DQScrollItem>(content, Size(width, height));
}

DQScrollItem::List DQScrollItem::create(const std::vector<std::string>& files, float x, float y, float scale) {
    List items;
    for (const std::string& file : files) {
        DQSprite* sprite = DQSprite::create(file);
        if (!sprite) continue;
        sprite->setTag(static_cast<int>(items.size()));
        sprite->setPosition(x, y);
        sprite->setScale(scale);
        items.emplace_back(make<DQScrollItem>(sprite, sprite->getContentScaleSize()));
    }
    return items;
}
