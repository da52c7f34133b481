#pragma once

#include "engine/action/Action.h"

// Small actions that let a change of state sit in a sequence beside moves and fades.

/// Shows another node than the one it runs on. That node must outlive the action.
class DQActionShow : public engine::InstantAction {
public:
    static DQActionShow* create(engine::Node* node) { return engine::make<DQActionShow>(node); }
    explicit DQActionShow(engine::Node* node) : node_(node) {}
    void update(float progress) override;

private:
    engine::Node* node_;
};

/// Hides another node than the one it runs on. That node must outlive the action.
class DQActionHide : public engine::InstantAction {
public:
    static DQActionHide* create(engine::Node* node) { return engine::make<DQActionHide>(node); }
    explicit DQActionHide(engine::Node* node) : node_(node) {}
    void update(float progress) override;

private:
    engine::Node* node_;
};

/// Sets its node's local z.
class DQActionSetZOrder : public engine::InstantAction {
public:
    static DQActionSetZOrder* create(int z) { return engine::make<DQActionSetZOrder>(z); }
    explicit DQActionSetZOrder(int z) : z_(z) {}
    void update(float progress) override;

private:
    int z_;
};

/// Enables or disables its node, when that has the touch mixin.
class DQActionSetEnabled : public engine::InstantAction {
public:
    static DQActionSetEnabled* create(bool enabled, bool recursive) {
        return engine::make<DQActionSetEnabled>(enabled, recursive);
    }
    DQActionSetEnabled(bool enabled, bool recursive) : enabled_(enabled), recursive_(recursive) {}
    void update(float progress) override;

private:
    bool enabled_;
    bool recursive_;
};

/// Sets its node's user tag, when that has the touch mixin.
class DQActionSetUserTag : public engine::InstantAction {
public:
    static DQActionSetUserTag* create(float userTag) { return engine::make<DQActionSetUserTag>(userTag); }
    explicit DQActionSetUserTag(float userTag) : userTag_(userTag) {}
    void update(float progress) override;

private:
    float userTag_;
};

/// Stops a sound effect.
class DQActionStopEffect : public engine::InstantAction {
public:
    static DQActionStopEffect* create(int effectId) { return engine::make<DQActionStopEffect>(effectId); }
    explicit DQActionStopEffect(int effectId) : effectId_(effectId) {}
    void update(float progress) override;

private:
    int effectId_;
};

/// Waits from `minimum` up to, but not including, `maximum` seconds, drawn anew each time it starts.
class DQActionDelayTimeRandom : public engine::TimedAction {
public:
    static DQActionDelayTimeRandom* create(float minimum, float maximum) {
        return engine::make<DQActionDelayTimeRandom>(minimum, maximum);
    }
    DQActionDelayTimeRandom(float minimum, float maximum);

    float getNewDuration() const;
    void start(engine::Node* target) override;

private:
    float minimum_;
    float maximum_;
};
