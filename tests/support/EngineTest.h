#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "host/headless/Driver.h"
#include "support/Matchers.h"
#include "support/Paths.h"
#include "support/TemporaryFolder.h"

/// A test on the headless engine, which is running an empty 1363 x 768 scene from the constructor on, with a stepped
/// clock and a fresh save folder. Files are looked for in `scratch`, then in tests/fixtures/, then in the real pack.
/// The log is recorded, and printed when the test fails.
///
///     TEST_F(Buttons, ATapClicks) {
///         DQButton* button = add(DQButton::create("button.png"), {100, 100});
///         game.tap({100, 100});
///         game.wait(0.5);
///         EXPECT_THAT(game.events().sounds, ElementsAre("sound/click.mp3"));
///     }
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Stops the engine and starts it again with `options` as they are now, as after quitting: the save folder keeps
    /// what is in it. Without an application it runs the empty scene. One frame is stepped.
    void restart(std::unique_ptr<engine::Application> application = nullptr);

    static engine::Director& director() { return engine::Director::instance(); }
    static engine::Scene* scene() { return director().getRunningScene(); }

    /// Adds a node to the running scene and answers it.
    template <class T>
    static T* add(T* node) {
        scene()->addChild(node);
        return node;
    }
    template <class T>
    static T* add(T* node, engine::Vec2 position) {
        node->setPosition(position);
        return add(node);
    }

    /// The colour on the screen at a world point. It draws the scene, so for many points take `game.screenshot()`.
    engine::Color4 pixel(engine::Vec2 point);
    /// Whether a line holding `text` has been logged.
    bool logged(const std::string& text) const;

    TemporaryFolder saveFolder;
    TemporaryFolder scratch;  ///< For files that a test makes up: `scratch.write("a.json", "{}")`.
    Options options;
    Driver game;
};
