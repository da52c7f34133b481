#pragma once

#include "bridge/DQUtils.h"

// What the stores that sell the game allow it to link to.

inline bool storeAllowsParentsPage() { return DQUtils::getPlatformStoreName() != "China_Telecom"; }

/// The dialog with the like, contact and rate buttons.
inline bool storeAllowsInfoDialog() {
    return storeAllowsParentsPage() && DQUtils::getPlatformStoreName() != "Huawei_InTouch";
}
