/*
 * Builds a locale with a decimal comma, switches the process to it, and checks that restarting the
 * engine brings back the dot in formatting and parsing.
 */
#include <clocale>
#include <cstdlib>

#include "engine/core/Text.h"
#include "engine/core/Value.h"
#include "support/EngineTest.h"
#include "support/Shell.h"

using namespace engine;

using Numbers = EngineTest;

TEST_F(Numbers, KeepTheirDotWhateverThePlayersLocale) {
    const std::string source = scratch.write("comma.txt", R"(LC_NUMERIC
decimal_point ","
thousands_sep ""
grouping -1
END LC_NUMERIC
)");
    // Forced, because the other categories are missing.
    shell("localedef --force --inputfile " + shellWord(source) + " " + shellWord(scratch.path("comma")) + " 2>&1");
    setenv("LOCPATH", scratch.path("").c_str(), 1);
    // Seeing "0,5" proves that the comma took hold; otherwise the checks after the restart would
    // pass without testing anything.
    const bool hasCommas = std::setlocale(LC_NUMERIC, "comma") && format("%.1f", 0.5) == "0,5";
    unsetenv("LOCPATH");
    ASSERT_TRUE(hasCommas);

    restart();
    EXPECT_EQ(format("%.1f", 0.5), "0.5");
    EXPECT_EQ(Value("0.5").asDouble(), 0.5);
}
