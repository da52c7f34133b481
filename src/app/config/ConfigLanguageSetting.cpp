/*
 * Holds the current language as a code and a name, which `use` sets together so that they agree.
 * The first `instance()` call takes the stored or device language, and a later choice is stored
 * and flushed before it takes effect.
 */
#include "app/config/ConfigLanguageSetting.h"

#include <array>
#include <utility>

#include "engine/io/Store.h"
#include "engine/platform/Language.h"

using namespace engine;

namespace {

constexpr int kFollowDevice = -1;
constexpr const char* kUnnamed = "Default";
// Indexed by language code, so the order is fixed: 1 is "Chinese", 6 is "Default", and 13 is past
// the end and reads as "Default" too.
constexpr std::array kNames{"English", "Chinese", "French",   "Italian",   "German",     "Spanish", kUnnamed,
                            "Russian", "Korean",  "Japanese", "Hungarian", "Portuguese", "Arabic"};

}  // namespace

ConfigLanguageSetting* ConfigLanguageSetting::instance() {
    if (!s_pInstance) {
        s_pInstance = new ConfigLanguageSetting;
        s_pInstance->queryUsedLanguage();
    }
    return s_pInstance;
}

void ConfigLanguageSetting::release() { delete std::exchange(s_pInstance, nullptr); }

int ConfigLanguageSetting::queryUsedLanguage() {
    const int stored = Store::instance().getInt(kStoredKey, kFollowDevice);
    use(stored == kFollowDevice ? static_cast<int>(deviceLanguage()) : stored);
    return code_;
}

std::string ConfigLanguageSetting::calcLanguageName(int code) {
    return code >= 0 && code < std::ssize(kNames) ? kNames[code] : kUnnamed;
}

void ConfigLanguageSetting::setCurLanguage(int code) {
    Store::instance().setInt(kStoredKey, code);
    Store::instance().flush();
    use(code);
}

void ConfigLanguageSetting::use(int code) {
    code_ = code;
    name_ = calcLanguageName(code);
}
