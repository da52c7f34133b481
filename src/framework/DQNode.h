#pragma once

#include "framework/DQBase.h"

/// An engine node class joined to the touch mixin.
template <class EngineNode>
class DQNode : public EngineNode, public DQBase {
public:
    void onEnter() override {
        doOnEnter();
        EngineNode::onEnter();
    }

    void onExit() override {
        doOnExit();
        EngineNode::onExit();
    }

    /// The box is where a finger has to land.
    void describe(engine::NodeInfo& info) const override {
        EngineNode::describe(info);
        info.box = getTouchRectInWorld();
        info.enabled = isEnabled();
    }

protected:
    DQNode() : DQBase(this) {}
};
