#pragma once

#include <string>
#include <vector>

#include "bridge/DQUtils.h"

/// What the bridge remembers between a call, its report and the report's delivery. Private to this folder.
struct BridgeState {
    DQUtils::ActionCallback pendingCallback;
    int lastCallbackCode = -1;

    /// Of the latest report.
    int pendingResult = 0;
    int reportType = 0;
    /// Of the latest report meant for the pending callback, until it is delivered.
    std::string pendingText;

    std::vector<AndroidPermission> requestedPermissions;
};

inline BridgeState bridgeState;
