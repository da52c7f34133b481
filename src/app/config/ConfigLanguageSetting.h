#pragma once

#include <string>

/// The language that the game shows its texts in. Its code is an `engine::Language`; the configuration tables go by
/// its name, and reload at their next lookup when that has changed.
class ConfigLanguageSetting {
public:
    static constexpr const char* kChinese = "Chinese";
    static constexpr const char* kKorean = "Korean";
    /// The key of the store that holds the chosen language's code, a number.
    static constexpr const char* kStoredKey = "LanguageType";

    static ConfigLanguageSetting* instance();
    static void release();

    /// Takes the stored language, or the device's when none is stored, and answers its code.
    int queryUsedLanguage();
    /// "Default" for Dutch and for every unknown code.
    static std::string calcLanguageName(int code);

    int getCurLanguage() const { return code_; }
    const std::string& getCurLanguageName() const { return name_; }
    /// Also stores it.
    void setCurLanguage(int code);

private:
    void use(int code);

    static inline ConfigLanguageSetting* s_pInstance = nullptr;

    std::string name_;
    int code_ = 0;
};
