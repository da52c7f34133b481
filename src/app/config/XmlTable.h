#pragma once

#include <map>
#include <string>
#include <utility>

/// One row of an XML table: its attributes by name. A missing attribute reads as the empty text, 0 or false.
class XmlTableAttributes {
public:
    /// The row keyed `key` in `file`, which a damaged attribute's line names.
    explicit XmlTableAttributes(std::string file = "", std::string key = "")
        : file_(std::move(file)), key_(std::move(key)) {}

    /// A name that is there already keeps its value.
    void add(const std::string& name, const std::string& value) { values_.emplace(name, value); }

    std::string convertToString(const std::string& name) const;
    /// The number that the text begins with. One at either end of an int or beyond is damaged: it is logged and reads
    /// as 0.
    int convertToInt(const std::string& name) const;
    float convertToFloat(const std::string& name) const;
    /// True for "true" and for any number but 0.
    bool convertToBool(const std::string& name) const;

private:
    std::string file_;
    std::string key_;
    std::map<std::string, std::string> values_;
};

/// A table file in memory. Each child of its "XML_TABLE" element is a row, keyed by its first attribute.
class XmlTable {
public:
    virtual ~XmlTable() = default;

    /// Adds the rows of a file on the search paths; of two with one key the first stays. A missing or damaged file is
    /// logged and adds none.
    void parse(const std::string& fileName);

    const std::map<std::string, XmlTableAttributes>& queryAttributes() const { return rows_; }
    /// Null when there is no such row.
    const XmlTableAttributes* queryAttribute(const std::string& key) const;

private:
    std::map<std::string, XmlTableAttributes> rows_;
};
