/*
 * Turns the XML text of a property list into nested engine values. `load` fetches the text and
 * `parse` finds the dictionary directly under `plist`; from there `readValue` and the two
 * container readers call each other, one level of calls for each level of nesting. The results are
 * copies, so they outlive the XML document, which is gone when `parse` returns.
 */
#include "engine/io/PropertyList.h"

#include <tinyxml2.h>

#include <new>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

using Element = tinyxml2::XMLElement;

Value readValue(const Element& element);

// `GetText` gives null for an element without text, such as an empty `string`, and a std::string
// must not be made from null.
std::string textOf(const Element& element) { return element.GetText() ? element.GetText() : ""; }

ValueMap readDictionary(const Element& dictionary) {
    ValueMap entries;
    for (const Element* key = dictionary.FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        // The value is whatever element follows the key. A key with nothing after it is dropped,
        // and of two equal keys the later one wins.
        if (const Element* value = key->NextSiblingElement()) entries[textOf(*key)] = readValue(*value);
    }
    return entries;
}

ValueList readArray(const Element& array) {
    ValueList items;
    for (const Element* item = array.FirstChildElement(); item; item = item->NextSiblingElement()) {
        items.push_back(readValue(*item));
    }
    return items;
}

Value readValue(const Element& element) {
    const std::string_view kind = element.Name();
    if (kind == "dict") return Value(readDictionary(element));
    if (kind == "array") return Value(readArray(element));
    if (kind == "integer") return Value(element.IntText());
    if (kind == "real") return Value(element.DoubleText());
    if (kind == "true" || kind == "false") return Value(kind == "true");
    if (kind == "string" || kind == "data" || kind == "date") return Value(textOf(element));
    // An element of an unknown kind still yields an empty value, so in an array the items after it
    // keep their index.
    return {};
}

}  // namespace

ValueMap PropertyList::load(const std::string& path) {
    ReadFailure failure;
    const std::optional<std::string> text = Files::instance().read(path, Files::kMostPropertyListBytes, &failure);
    std::optional<ValueMap> dictionary = text ? parse(*text) : std::nullopt;
    if (dictionary) return std::move(*dictionary);

    // Text that was read but gave no dictionary is damage; without text, the reading itself says
    // whether it met damage or found no file.
    const std::string why = text ? "it is damaged" : failure.isDamage() ? failure.why : "no such file";
    log("Cannot load the property list %s: %s", path.c_str(), why.c_str());
    reportMissing(path);
    return {};
}

std::optional<ValueMap> PropertyList::parse(std::string_view text) {
    try {
        tinyxml2::XMLDocument document;
        // The size is passed because a string view need not end in a zero byte.
        if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) return std::nullopt;
        const Element* list = document.FirstChildElement("plist");
        const Element* root = list ? list->FirstChildElement("dict") : nullptr;
        if (!root) return std::nullopt;
        return readDictionary(*root);
    } catch (const std::bad_alloc&) {
        return std::nullopt;  // Damage, like a list that does not parse.
    }
}

}  // namespace engine
