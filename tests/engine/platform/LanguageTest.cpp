/*
 * Pins the number behind each language code: letter case and region suffix do not matter, and an
 * empty or unmatched name gives 0, like "en".
 */
#include "engine/platform/Language.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Language, ComesFromACodeOrALocaleName) {
    const std::pair<const char*, int> cases[] = {{"en", 0},  {"zh_CN.UTF-8", 1}, {"nl", 6},  {"KO", 8}, {"pt-BR", 11},
                                                 {"ar", 12}, {"C.UTF-8", 0},     {"kok", 0}, {"", 0}};
    for (const auto& [code, number] : cases) EXPECT_EQ(static_cast<int>(languageFromCode(code)), number) << code;
}
