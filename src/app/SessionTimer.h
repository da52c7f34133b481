#pragma once

#include "engine/core/Object.h"

/// Two seconds into each session, refreshes the more-games data and lets the platform consider asking for a rating.
class SessionTimer : public engine::Object {
public:
    ~SessionTimer() override;

    /// At launch.
    void sessionStart();
    /// After a long absence.
    void sessionResume();

private:
    void onSessionStartTimer(float dt);
    void onSessionResumeTimer(float dt) { onSessionStartTimer(dt); }
};
