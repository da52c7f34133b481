/*
 * Reads a table file into rows of plain text and converts a cell when it is asked for. `parse`
 * takes the file's bytes through tinyxml2 and makes a row of a child element that has an
 * attribute. A failure is logged and reported to the engine, and the caller just finds no rows
 * from that file.
 */
#include "app/config/XmlTable.h"

#include <tinyxml2.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <new>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

using namespace engine;

namespace {

void reportDamaged(const std::string& fileName, const std::string& why) {
    log("Tables: \"%s\" is damaged: %s", fileName.c_str(), why.c_str());
    reportMissing(fileName);
}

// Given outright so that a leading 0 does not mean octal: "010" reads as 10.
constexpr int kDecimal = 10;
/// Callers step one either way from a table's number, from an item's number to its index and back, so the two ends of
/// an int are out of range as well.
constexpr long long kLeast = INT_MIN + 1LL, kMost = INT_MAX - 1LL;

}  // namespace

std::string XmlTableAttributes::convertToString(const std::string& name) const {
    const auto value = values_.find(name);
    return value == values_.end() ? "" : value->second;
}

int XmlTableAttributes::convertToInt(const std::string& name) const {
    const std::string text = convertToString(name);
    // `strtoll` sets errno on overflow but does not clear it, so an old ERANGE would condemn a
    // good number.
    errno = 0;
    const long long number = std::strtoll(text.c_str(), nullptr, kDecimal);
    // 2147483646 passes; 2147483647 is logged and reads as 0. A text without a number gives 0 and
    // no log line.
    if (errno != ERANGE && number >= kLeast && number <= kMost) return static_cast<int>(number);

    log("Tables: \"%s\" is damaged: row \"%s\" has %s=\"%s\", out of its number's range", file_.c_str(), key_.c_str(),
        name.c_str(), text.c_str());
    return 0;
}

float XmlTableAttributes::convertToFloat(const std::string& name) const {
    return static_cast<float>(std::atof(convertToString(name).c_str()));
}

bool XmlTableAttributes::convertToBool(const std::string& name) const {
    const std::string text = convertToString(name);
    // Any number but 0 is true, however large.
    return std::strtoll(text.c_str(), nullptr, kDecimal) != 0 || text == "true";
}

void XmlTable::parse(const std::string& fileName) {
    ReadFailure failure;
    const std::optional<std::string> read = Files::instance().read(fileName, Files::kMostTableBytes, &failure);
    if (failure.isDamage()) return reportDamaged(fileName, failure.why);
    try {
        // An absent file becomes an empty text, which fails to parse and so ends in the same
        // branch as a file that is no table.
        const std::string_view text = read ? *read : std::string_view();
        tinyxml2::XMLDocument document;
        const bool parsed = document.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS;
        const tinyxml2::XMLElement* table = parsed ? document.FirstChildElement("XML_TABLE") : nullptr;
        if (!table) {
            log("Tables: \"%s\" is missing or is no table", fileName.c_str());
            return reportMissing(fileName);
        }

        for (const auto* element = table->FirstChildElement(); element; element = element->NextSiblingElement()) {
            const tinyxml2::XMLAttribute* first = element->FirstAttribute();
            if (!first) continue;
            XmlTableAttributes row(fileName, first->Value());
            // The key attribute goes in as well, so that it can also be read by its name.
            for (const auto* cell = first; cell; cell = cell->Next()) row.add(cell->Name(), cell->Value());
            rows_.emplace(first->Value(), std::move(row));
        }
    } catch (const std::bad_alloc&) {
        // Drops a half-read table, and with it the rows of an earlier `parse` on this object.
        rows_.clear();
        reportDamaged(fileName, ReadFailure::kNoMemoryToParse);
    }
}

const XmlTableAttributes* XmlTable::queryAttribute(const std::string& key) const {
    const auto row = rows_.find(key);
    return row == rows_.end() ? nullptr : &row->second;
}
