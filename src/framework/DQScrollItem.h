#pragma once

#include <string>
#include <vector>

#include "framework/DQBase.h"

/// One entry of a scroll list: a node and the room it takes, before the list's own scale.
class DQScrollItem : public engine::Object {
public:
    using List = std::vector<engine::Ref<DQScrollItem>>;

    static DQScrollItem* create(DQBase* content, float width, float height);
    /// One sprite for each file, tagged with its index and as large as its scaled picture. A file that cannot be
    /// loaded is left out.
    static List create(const std::vector<std::string>& files, float x, float y, float scale);

    DQScrollItem(DQBase* content, engine::Size size) : content_(content), node_(content->nodeInstance()), size_(size) {}

    DQBase* getContentBase() const { return content_; }
    engine::Node* getContentNode() const { return node_; }
    engine::Size getSize() const { return size_; }

private:
    DQBase* content_;
    engine::Ref<engine::Node> node_;
    engine::Size size_;
};
