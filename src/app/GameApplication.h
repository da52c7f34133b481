#pragma once

#include <cstdint>
#include <memory>

#include "app/SessionTimer.h"
#include "engine/platform/Application.h"

/// The game as its host sees it: the first code to run, and what happens on leaving and coming back.
class GameApplication : public engine::Application {
public:
    /// The library's entry hook.
    static std::unique_ptr<GameApplication> create();

    engine::ContextAttributes contextAttributes() const override;
    engine::Store::Budget storeBudget() const override;
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;

private:
    std::int64_t backgroundTime_ = 0;
    SessionTimer sessionTimer_;
};
