#include "player/Stored.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/GRUtils.h"
#include "bridge/DQUtils.h"
#include "engine/core/Log.h"
#include "engine/io/Store.h"

using engine::Store;

namespace stored {
namespace {

std::vector<std::string> itemsOf(const std::string& text, const char* key, int length) {
    std::vector<std::string> items;
    DQUtils::split(text, kItemEnd, items);
    if (std::ssize(items) < length || text.find_first_not_of("0123456789-.!") != std::string::npos)
        engine::log("PlayerData: \"%s\" is short or garbled", key);
    return items;
}

int heldNumber(long long number) {
    return static_cast<int>(std::clamp<long long>(number, -kLargestNumber, kLargestNumber));
}

/// A number that is no number reads as 0.
float heldFraction(float number) {
    return std::isnan(number) ? 0 : std::clamp<float>(number, -kLargestNumber, kLargestNumber);
}

}  // namespace

bool read(const Flag& value) { return Store::instance().getBool(value.key, value.fallback); }

int read(const Number& value) { return heldNumber(Store::instance().getInt(value.key, value.fallback)); }

int readAmong(const Number& value, int first, int last) { return among(read(value), first, last, value.fallback); }

std::string read(const Text& value) { return Store::instance().getString(value.key, value.fallback); }

void write(const Flag& value, bool flag, bool flush) {
    Store::instance().setBool(value.key, flag);
    if (flush) Store::instance().flush();
}

void write(const Number& value, int number, bool flush) {
    Store::instance().setInt(value.key, number);
    if (flush) Store::instance().flush();
}

void write(const Text& value, const std::string& text, bool flush) {
    Store::instance().setString(value.key, text);
    if (flush) Store::instance().flush();
}

void add(const Number& value, int delta, int least) {
    const long long start = std::max(read(value), least);
    write(value, static_cast<int>(std::clamp<long long>(start + delta, least, kLargestNumber)));
}

std::vector<int> readInts(const Text& value, int length) { return intsOf(read(value), value.key, length); }

std::vector<int> intsOf(const std::string& text, const char* key, int length) {
    std::vector<int> list;
    for (const std::string& item : itemsOf(text, key, length))
        list.push_back(heldNumber(std::strtoll(item.c_str(), nullptr, 10)));
    return list;
}

std::vector<float> readReals(const Text& value, int length) {
    std::vector<float> list;
    for (const std::string& item : itemsOf(read(value), value.key, length))
        list.push_back(heldFraction(std::strtof(item.c_str(), nullptr)));
    return list;
}

void writeInts(const Text& value, const std::vector<int>& list, bool flush) {
    write(value, GRUtils::getStringByIntVector(list, kItemEnd), flush);
}

}  // namespace stored
