#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/serializer.h"

namespace quendrix::foundation {

/// Carries arrays through flat JSON in the form {"Items":[...]}.
class JsonHelper {
public:
    template <class T>
    struct Wrapper {
        std::vector<T> Items;

        void DescribeJson(engine::JsonMembers& members) { members.Add("Items", Items); }
    };

    /// Throws engine::JsonError for a text that is not a JSON object.
    template <class T>
    static std::vector<T> FromJson(std::string_view json) {
        return engine::FromFlatJson<Wrapper<T>>(json).Items;
    }

    template <class T>
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
        return engine::ToFlatJson(Wrapper<T>{array}, prettyPrint);
    }

    /// Turns the text of a bare array into one that FromJson reads. Checks nothing.
    static std::string FixJson(std::string_view value);
};

class KivJsonUtility {
public:
    /// An object with one member. Neither the name nor the value, which is JSON already, is escaped.
    static std::string WrapAsObject(std::string_view rootPropertyName, std::string_view value);
};

} // namespace quendrix::foundation
