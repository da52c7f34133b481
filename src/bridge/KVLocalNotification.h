#pragma once

#include <cstdint>
#include <string>

/// Reminders shown while the game is closed. This platform has none: the calls only mark the moments.
class KVLocalNotification {
public:
    KVLocalNotification() = delete;

    static void registerNotification() {}
    static void clearLocalNotification() {}
    static void setLocalNotification() {}

    static int getNotificationDelay(std::int64_t /*time*/, int /*index*/) { return 100; }
    static std::string getNotificationMessage(int /*index*/) { return {}; }
};
