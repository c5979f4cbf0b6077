#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/type_name.h"
#include "engine/scene/component.h"

namespace quendrix::engine {

/// The component classes that templates may name; reached as `State<ComponentTypes>()`.
class ComponentTypes {
public:
    using Factory = std::unique_ptr<Component> (*)();

    /// Adds each class under its own name, without namespaces.
    template <class... Types>
    void Add() {
        (AddAs<Types>(TypeName(typeid(Types))), ...);
    }

    /// For a second class of one name, or a class template.
    template <class T>
    void AddAs(const std::string& name) {
        Insert(name, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    }

    /// Lets an object's key, such as `rect`, stand for the component of that name.
    void AddShorthand(const std::string& key, const std::string& name) { _shorthands[key] = name; }

    /// Both give null for a name that was not added.
    Factory Find(const std::string& name) const;
    const std::string* FindShorthand(const std::string& key) const;

private:
    void Insert(const std::string& name, Factory factory);

    std::map<std::string, Factory> _factories;
    std::map<std::string, std::string> _shorthands;
};

} // namespace quendrix::engine
