#pragma once

#include <string>
#include <vector>

#include "engine/scene/component_types.h"
#include "engine/scene/template.h"

namespace quendrix::engine {

/// One object of a template, with its includes and overrides worked in. Used through `Template`.
class Blueprint {
public:
    /// Worked out once for each asset.
    static const Blueprint& Of(const std::string& name);

    Object& Instantiate(const Placement& placement) const;

private:
    struct AuthoredField {
        const DataNode* value;
        /// How many parents up from the bearer the root of the file that wrote the value is.
        int depth;
    };

    struct AuthoredComponent {
        /// The type's name, followed by "#label" for a second one of a type.
        std::string key;
        ComponentTypes::Factory factory = nullptr;
        const DataNode* where = nullptr;
        std::vector<AuthoredField> fields;
    };

    using Made = std::vector<std::pair<Component*, const AuthoredComponent*>>;

    static Blueprint Read(const Field& object, int depth);
    void Apply(const Field& object, int depth);
    void ApplyMember(const Field& member, int depth);
    void ApplyComponent(const std::string& key, const Field& authored, int depth);
    void ApplyOverride(const Field& override, int depth);
    void AddChild(const Field& child, int depth);
    /// Collects the chains of blueprints that lead from here along `path`.
    void Match(std::string_view path, std::vector<Blueprint*>& chain, std::vector<std::vector<Blueprint*>>& matches);

    void Build(Object& object, Made& made) const;
    static void Fill(Component& component, const AuthoredComponent& authored);

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _active = true;
    Vec3 _position{0};
    Quat _rotation = kNoRotation;
    Vec3 _scale{1};
    std::vector<AuthoredComponent> _components;
    std::vector<Blueprint> _children;
};

} // namespace quendrix::engine
