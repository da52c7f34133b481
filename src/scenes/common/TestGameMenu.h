#pragma once

#include <vector>

#include "app/GameNumber.h"
#include "framework/DQLayer.h"

namespace engine {
class Label;
class TextMenuItem;
}  // namespace engine

/// The developer menu: a way to every scene, and gold, experience and levels for nothing. Only a build with the option
/// DEBUG_APP has a way into it.
class TestGameMenu : public DQLayer {
public:
    /// Opens it over the running scene.
    static void show();
    bool init() override;

    /// The spa's button skips the tool selection and opens a treatment of a new style.
    void onMenuItemClick(engine::Node* sender, GameNumber number);
    /// The sender's text says what to add. It gives at most once in a second and a half.
    void addGoldfingerMenuItemOnClick(engine::TextMenuItem* sender);
    void onMenuItemBackClick(engine::Node* sender);

private:
    engine::Label* addLabel(const std::string& text, float fontSize, engine::Vec2 position, int z = 0);
    void addProgressLabels(float y);
};
