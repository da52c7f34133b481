#include <map>

#include "bridge/DQUtils.h"

namespace {

constexpr std::int64_t kRequestIntervalMs = 2000;

struct Rewards {
    std::map<std::string, DQUtils::GetFreeUnlockedInfo, std::less<>> unlocks;
    std::string lastLockKey;
    float intervalSeconds = 0;
} rewards;

DQUtils::GetFreeUnlockedInfo* findUnlock(std::string_view lockKey) {
    const auto found = rewards.unlocks.find(lockKey);
    return found == rewards.unlocks.end() ? nullptr : &found->second;
}

}  // namespace

void DQUtils::playGetFreeRewardVideo(std::string_view lockKey) {
    if (!canClick("_playGetFree_", kRequestIntervalMs)) return;
    rewards.lastLockKey = lockKey;
    callaction_void(ActionCode::kPlayRewardVideo);
}

bool DQUtils::isGetFreeRewardVideoReady(std::string_view lockKey) {
    const GetFreeUnlockedInfo* unlock = findUnlock(lockKey);
    if (unlock && rewards.intervalSeconds > 0) {
        const std::int64_t wholeSeconds = (millisecond() - unlock->unlockTime) / 1000;
        if (static_cast<float>(wholeSeconds) < rewards.intervalSeconds) return false;
    }
    return callaction_retstr(ActionCode::kIsRewardVideoReady) == "1";
}

bool DQUtils::isGetFreeUnlocked(std::string_view lockKey) {
    const GetFreeUnlockedInfo* unlock = findUnlock(lockKey);
    return unlock && unlock->unlocked;
}

void DQUtils::setGetFreeUnlocked(std::string_view lockKey, bool unlocked) {
    if (unlocked) {
        rewards.unlocks[std::string(lockKey)] = {.unlocked = true, .unlockTime = millisecond()};
    } else if (GetFreeUnlockedInfo* unlock = findUnlock(lockKey)) {
        unlock->unlocked = false;
    }
}

void DQUtils::clearGetFreeUnlocked() { rewards.unlocks.clear(); }

std::string DQUtils::getLastRewardVideoLockKey() { return rewards.lastLockKey; }

void DQUtils::setGetFreeRewardIntervalTime(float seconds) { rewards.intervalSeconds = seconds; }
