#include "app/config/XmlTable.h"

#include <tinyxml2.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

using namespace engine;

std::string XmlTableAttributes::convertToString(const std::string& name) const {
    const auto value = values_.find(name);
    return value == values_.end() ? "" : value->second;
}

int XmlTableAttributes::convertToInt(const std::string& name) const { return std::atoi(convertToString(name).c_str()); }

float XmlTableAttributes::convertToFloat(const std::string& name) const {
    return static_cast<float>(std::atof(convertToString(name).c_str()));
}

bool XmlTableAttributes::convertToBool(const std::string& name) const {
    return convertToInt(name) != 0 || convertToString(name) == "true";
}

void XmlTable::parse(const std::string& fileName) {
    const std::string text = Files::instance().read(fileName).value_or("");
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
        XmlTableAttributes row;
        for (const auto* cell = first; cell; cell = cell->Next()) row.add(cell->Name(), cell->Value());
        rows_.emplace(first->Value(), std::move(row));
    }
}

const XmlTableAttributes* XmlTable::queryAttribute(const std::string& key) const {
    const auto row = rows_.find(key);
    return row == rows_.end() ? nullptr : &row->second;
}
