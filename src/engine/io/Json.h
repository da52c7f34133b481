#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One value of a parsed JSON document, which owns the values inside it. Read-only, so threads may share it.
///
/// Members keep their order. They are looked up without regard to letter case, and the first of a name wins. Reading
/// is forgiving: a member that is missing gives the default the caller names.
///
///     for (const Json& bone : (*document)["bones"]) addBone(bone.getString("name"), bone.getFloat("length"));
class Json {
public:
    enum class Type : char { Null, False, True, Number, String, Array, Object };

    /// Null when the text is not JSON; `error`, if given, then says what is wrong and where.
    static std::unique_ptr<Json> parse(std::string_view text, std::string* error = nullptr);
    /// Parses a file found through `Files`. Null, and reported, when it is missing or damaged.
    static std::unique_ptr<Json> load(const std::string& path);

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isTrue() const { return type_ == Type::True; }
    bool isNumber() const { return type_ == Type::Number; }
    bool isString() const { return type_ == Type::String; }
    bool isArray() const { return type_ == Type::Array; }
    bool isObject() const { return type_ == Type::Object; }

    /// The name this value has in its object; "" in an array and at the root.
    const std::string& name() const { return name_; }

    /// This value itself. True counts as 1; any other value of the wrong kind is 0 or "". Fractions are cut off.
    double asDouble() const { return number_; }
    float asFloat() const { return static_cast<float>(number_); }
    int asInt() const;
    const std::string& asString() const { return text_; }

    /// The elements of an array or the members of an object, in order. Other values have none.
    int size() const { return static_cast<int>(children_.size()); }
    const Json* begin() const { return children_.data(); }
    const Json* end() const { return children_.data() + children_.size(); }
    /// Null when there are fewer children.
    const Json* at(int index) const { return index >= 0 && index < size() ? begin() + index : nullptr; }

    /// The member of that name; null when there is none.
    const Json* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    /// The member of that name; an empty null value when there is none, so that lookups can be chained.
    const Json& operator[](std::string_view name) const;

    /// A member's value, or `fallback` when it is missing. For a text, also when the member is not a string.
    float getFloat(std::string_view name, float fallback = 0) const;
    int getInt(std::string_view name, int fallback = 0) const;
    std::string getString(std::string_view name, std::string_view fallback = {}) const;
    /// A member that is present is true only when it is the literal true.
    bool getBool(std::string_view name, bool fallback = false) const;

private:
    class Builder;

    Type type_ = Type::Null;
    double number_ = 0;
    std::string name_;
    std::string text_;
    std::vector<Json> children_;
};

}  // namespace engine
