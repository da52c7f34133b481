#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/TextMenuItem.h"

namespace engine {

/// A layer whose TextMenuItem children react to touches. The item under the finger when it lifts is activated.
class TextMenu : public Layer {
public:
    /// The items keep the positions they were given.
    static TextMenu* create(const std::vector<TextMenuItem*>& items = {});

    bool init() override;

private:
    TextMenuItem* itemAt(Vec2 worldPoint) const;
    void press(TextMenuItem* item);

    Ref<TextMenuItem> pressed_;
};

}  // namespace engine
