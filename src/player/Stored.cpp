#include "player/Stored.h"

#include "app/GRUtils.h"
#include "engine/io/Store.h"

using engine::Store;

namespace stored {

bool read(const Flag& value) { return Store::instance().getBool(value.key, value.fallback); }

int read(const Number& value) { return Store::instance().getInt(value.key, value.fallback); }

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

std::vector<int> readInts(const Text& value) { return GRUtils::getIntVertorByString(read(value), kItemEnd); }

void writeInts(const Text& value, const std::vector<int>& list, bool flush) {
    write(value, GRUtils::getStringByIntVector(list, kItemEnd), flush);
}

}  // namespace stored
