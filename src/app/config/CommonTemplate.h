#pragma once

#include <string>

#include "app/config/ConfigDataTemplate.h"

/// A store or mail setting, compiled in. Keys are "iOS", "Amazon" or "Google", a colon, and one of the items below.
struct CommonTemplate {
    static constexpr const char* kAppId = "THIS_APP_ID";
    static constexpr const char* kStoreLink = "THIS_APP_STORE_URL";
    static constexpr const char* kLongStoreLink = "THIS_APP_STORE_URL_LONG";
    /// "recipient|subject"; the sender appends the version.
    static constexpr const char* kFeedbackMail = "EMAIL_FEEDBACK";
    /// "|subject|body|", with "%s" wherever the long store link goes.
    static constexpr const char* kShareMail = "EMAIL_SHARE";

    static void InitData();

    /// An item's value for the store that this build is made for.
    static std::string valueOf(const char* item);

    std::string Key;
    std::string Value;
};
