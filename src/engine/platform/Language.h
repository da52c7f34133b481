#pragma once

#include <string_view>

namespace engine {

/// The languages a device can report. Games store these numbers, so they never change.
enum class Language : int {
    English = 0,
    Chinese = 1,
    French = 2,
    Italian = 3,
    German = 4,
    Spanish = 5,
    Dutch = 6,
    Russian = 7,
    Korean = 8,
    Japanese = 9,
    Hungarian = 10,
    Portuguese = 11,
    Arabic = 12,
};

/// The language of a code or a locale name: "ko", "pt-BR", "de_DE.UTF-8". English for any other.
Language languageFromCode(std::string_view code);

/// The language of the player's device. English until the host sets it, which it does before the launch.
Language deviceLanguage();
void setDeviceLanguage(Language language);

}  // namespace engine
