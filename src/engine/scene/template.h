#pragma once

#include <compare>
#include <string>

#include "engine/scene/component.h"

namespace quendrix::engine {

/// How `Template::Instantiate` places an instance. What is left out stays as authored.
struct Placement {
    Object* parent = nullptr;
    /// In world space.
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    std::optional<bool> active;
};

/// A tree of objects described in YAML (see docs/architecture.md), from which instances are made. It is a cheap
/// value, equal to any other that names the same asset. The file is read when the first instance is made.
class Template {
public:
    Template() = default;
    explicit Template(std::string name) : _name(std::move(name)) {}

    explicit operator bool() const { return !_name.empty(); }
    const std::string& Name() const { return _name; }
    bool operator==(const Template&) const = default;
    auto operator<=>(const Template&) const = default;

    /// Builds an instance, fills its fields and then activates it. A bad asset throws `AssetError` and leaves nothing.
    Object& Instantiate(const Placement& placement) const;
    Object& Instantiate(Object* parent = nullptr) const { return Instantiate(Placement{.parent = parent}); }

    /// Makes an instance and gives its root's `T`; throws when it has none.
    template <class T>
    T& Instantiate(Object* parent = nullptr) const {
        T* component = Instantiate(parent).GetComponent<T>();
        if (component == nullptr) {
            FailMissingComponent(typeid(T));
        }
        return *component;
    }

private:
    [[noreturn]] void FailMissingComponent(const std::type_info& type) const;

    std::string _name;
};

/// By the asset's name.
void Decode(const Field& field, Template& value);

} // namespace quendrix::engine
