/*
 * Turns integer lists into separated text and back, stores them, shuffles ranges and works out
 * weekdays. The difference to a target weekday is found by cutting the system date into fields
 * with getSubString and passing them to weekDay, where Monday is 1 and Sunday 7.
 */
#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <random>

#include "app/GRUtils.h"
#include "app/config/ConfigLanguageSetting.h"
#include "bridge/DQUtils.h"
#include "engine/core/Log.h"
#include "engine/io/Store.h"

using namespace engine;

namespace {

constexpr int kStoredIntWidth = 3;
constexpr int kDaysInWeek = 7;
// "传值错误！" (wrong argument), in the GBK encoding.
constexpr const char* kBadRangeMessage = "\xb4\xab\xd6\xb5\xb4\xed\xce\xf3\xa3\xa1";

}  // namespace

std::vector<int> GRUtils::getIntVertorByString(const std::string& text, const std::string& separator) {
    std::vector<std::string> items;
    DQUtils::split(text, separator, items);
    std::vector<int> values;
    values.reserve(items.size());
    for (const std::string& item : items) values.push_back(std::atoi(item.c_str()));
    return values;
}

std::string GRUtils::getStringByIntVector(const std::vector<int>& values, const std::string& separator) {
    std::string text;
    for (const int value : values) {
        DQUtils::stringAddInt(text, value, kStoredIntWidth);
        // The separator follows each value, the last included, so two values are written with two
        // separators.
        text += separator;
    }
    return text;
}

void GRUtils::savedUserDefaultStringByIntVector(const std::string& key, const std::vector<int>& values,
                                                const std::string& separator) {
    Store::instance().setString(key, getStringByIntVector(values, separator));
    Store::instance().flush();
}

std::vector<int> GRUtils::getShuffleIntVector(int low, int high) {
    if (low >= high) {
        log("%s", kBadRangeMessage);
        return {};
    }
    // Both bounds belong to the range: 3 and 6 give the four values 3, 4, 5 and 6.
    std::vector<int> values(static_cast<std::size_t>(high - low) + 1);
    std::iota(values.begin(), values.end(), low);
    std::ranges::shuffle(values, std::mt19937(std::random_device()()));
    return values;
}

int GRUtils::weekDay(unsigned year, unsigned month, unsigned day) {
    // Zeller's congruence, whose year begins in March.
    const bool isEarly = month == 1 || month == 2;
    // January and February count as months 13 and 14 of the year before. For 1 January 2024,
    // fullYear is 2023 and monthOfYear 13, so days is 36 + 1 - 1 + 23 + 5 + 5 - 40 = 29, which
    // leaves 1, a Monday.
    const auto fullYear = static_cast<int>(isEarly ? year - 1 : year);
    const auto monthOfYear = static_cast<int>(isEarly ? month + 12 : month);
    const int century = fullYear / 100;
    const int inCentury = fullYear % 100;
    const int days =
        26 * (monthOfYear + 1) / 10 + static_cast<int>(day) - 1 + inCentury + inCentury / 4 + century / 4 - 2 * century;
    const int remainder = days % kDaysInWeek;
    // The remainder takes the sign of days: 1 March 2000 gives -25, then -4, and so 3, a
    // Wednesday. A remainder of 0 becomes 7.
    return remainder > 0 ? remainder : remainder + kDaysInWeek;
}

int GRUtils::getWeekDayDifferWithSystemYMD(int targetDay) {
    if (targetDay < 1 || targetDay > kDaysInWeek) return -1;
    const auto field = [today = DQUtils::getSystemYMD()](int start, int end) {
        return static_cast<unsigned>(std::atoi(getSubString(today, start, end).c_str()));
    };
    // The fields include both ends, so the date must be laid out like 20240131, which splits into
    // 2024, 01 and 31.
    return targetDay - weekDay(field(0, 3), field(4, 5), field(6, 7)) % kDaysInWeek;
}

std::string GRUtils::getSubString(const std::string& text, int start, int end) {
    end = std::min(end, static_cast<int>(text.size()) - 1);
    // As end is inclusive and already cut to the last index, substr never gets a start beyond the
    // text. For an empty text end is -1 and the result is empty.
    return start < 0 || end < start ? "" : text.substr(start, end - start + 1);
}

bool GRUtils::isChinese() {
    return ConfigLanguageSetting::instance()->getCurLanguageName() == ConfigLanguageSetting::kChinese;
}
