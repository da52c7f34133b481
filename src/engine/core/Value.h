#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

/// An unchangeable value of any plain kind, as property lists and events carry them. Reading it as another kind
/// converts where that makes sense ("12" is 12) and otherwise answers zero or empty.
class Value {
public:
    enum class Kind { Null, Bool, Int, Real, Text, List, Map };

    Value() = default;
    Value(bool flag) : kind_(Kind::Bool), number_(flag) {}
    Value(int number) : kind_(Kind::Int), number_(number) {}
    Value(double number) : kind_(Kind::Real), number_(number) {}
    Value(const char* text) : Value(std::string(text ? text : "")) {}
    Value(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
    Value(ValueList list);
    Value(ValueMap map);

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }

    bool asBool() const;
    int asInt() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    double asDouble() const;
    std::string asString() const;
    const ValueList& asList() const;
    const ValueMap& asMap() const;

    /// A member of a map; the null value when there is none.
    const Value& operator[](const std::string& key) const;

private:
    Kind kind_ = Kind::Null;
    double number_ = 0;
    std::string text_;
    std::shared_ptr<const ValueList> list_;
    std::shared_ptr<const ValueMap> map_;
};

}  // namespace engine
