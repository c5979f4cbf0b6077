#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace quendrix::engine {

class Component;

/// Which pose stays as it is when an object gets another parent.
enum class Keep { WorldPose, LocalPose };
enum class Search { ActiveOnly, IncludeInactive };

/// A node of the scene: a name, a pose, components and children. The scene owns it; others hold a `Ref`.
/// Component searches match subclasses and interfaces.
class Object final : public Tracked {
public:
    /// Makes an empty, active object; with no parent, at the top of the scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    ~Object() override;

    /// Destroys this object and all below it at the end of the frame. May be asked twice.
    void Destroy();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of the scene down to here, for messages.
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    /// Runs the creation, enable and disable hooks of the whole subtree inside this call.
    void SetActive(bool active);

    /// Null at the top of the scene.
    Object* Parent() const { return _parent != nullptr && _parent->_parent != nullptr ? _parent : nullptr; }
    /// Makes this the last child of `parent`, unless that is its parent already.
    void SetParent(Object* parent, Keep keep = Keep::WorldPose);
    /// True for the object itself too.
    bool IsWithin(const Object& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Object& Child(int index) const { return *_children.at(index); }
    /// A copy, so the hierarchy may change while it is walked.
    std::vector<Object*> Children() const;
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(_parent->ChildCount()); }
    /// Follows names separated by '/': a child, `.`, `..`, or `$Name` for the only descendant of that name (inactive
    /// ones included). Null when a step finds nothing.
    Object* Find(std::string_view path);

    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    const Vec3& LocalScale() const { return _localScale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);

    Vec3 Position() const { return World().matrix[3]; }
    Quat Rotation() const { return World().rotation; }
    /// The product of the scales from here up; exact unless a stretched parent has a rotated child.
    Vec3 LossyScale() const { return World().scale; }
    const Mat4& WorldMatrix() const { return World().matrix; }
    /// Changes whenever the world pose may have, so that followers can skip objects at rest.
    std::uint32_t PoseVersion() const { return World().version; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void LookAt(const Vec3& point) { SetRotation(LookRotation(point - Position())); }

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 TransformPoint(const Vec3& local) const { return WorldMatrix() * Vec4(local, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(const Vec3& world) const;

    /// Draws this object and those below it displaced and turned, in world space, from where the game has them.
    /// Physics sets it to smooth the motion between its steps; the nearest lag up the hierarchy applies.
    void SetDrawnLag(const Vec3& offset, const Quat& turn);
    Mat4 DrawnMatrix() const;
    Vec3 DrawnPosition() const { return DrawnMatrix()[3]; }

    /// On an active object, the creation and enable hooks run inside this call.
    template <class T, class... Arguments>
    T& AddComponent(Arguments&&... arguments) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    int ComponentCount() const { return static_cast<int>(_components.size()); }
    Component& ComponentAt(int index) const { return *_components[index]; }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> matches;
        AppendComponents(matches);
        return matches;
    }

    /// Searches this object, then those above it, active or not.
    template <class T>
    T* GetComponentInParent() const {
        T* match = GetComponent<T>();
        return match != nullptr || _parent == nullptr ? match : _parent->GetComponentInParent<T>();
    }

    /// Searches this object, then depth first. `ActiveOnly` skips children that are themselves switched off.
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
        T* match = nullptr;
        Walk(search, [&](const Object& object) { return (match = object.GetComponent<T>()) == nullptr; });
        return match;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> matches;
        Walk(search, [&](const Object& object) {
            object.AppendComponents(matches);
            return true;
        });
        return matches;
    }

private:
    friend class Blueprint;
    friend class Scene;

    struct WorldPose {
        Mat4 matrix{1};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
        std::uint32_t version = 0;
        /// When set, it is also set on everything below.
        bool stale = true;
    };

    Object();

    /// Visits the subtree for as long as `visit` returns true.
    template <class Visit>
    bool Walk(Search search, const Visit& visit) const {
        return visit(*this) && std::ranges::all_of(_children, [&](const std::unique_ptr<Object>& child) {
                   return (search == Search::ActiveOnly && !child->_activeSelf) || child->Walk(search, visit);
               });
    }

    template <class T>
    void AppendComponents(std::vector<T*>& matches) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                matches.push_back(match);
            }
        }
    }

    const WorldPose& World() const {
        if (_world.stale) {
            RefreshWorld();
        }
        return _world;
    }
    void RefreshWorld() const;
    void MarkMoved();

    /// Adds a child that is not yet live: no hook runs until `RefreshActivation`.
    Object& NewChild();
    std::unique_ptr<Object> Detach();
    Component& Adopt(std::unique_ptr<Component> component);
    Component& Attach(std::unique_ptr<Component> component);
    void RefreshActivation();
    void PropagateActivation(std::vector<Component*>& affected);
    void NotifyChildrenChanged() const;
    void FindDescendants(std::string_view name, std::vector<Object*>& found) const;

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _dying = false;
    bool _lags = false;

    Vec3 _localPosition{0};
    Quat _localRotation = kNoRotation;
    Vec3 _localScale{1};
    mutable WorldPose _world;
    Vec3 _lagOffset{0};
    Quat _lagTurn = kNoRotation;

    /// Null only for the scene's hidden root.
    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Object>> _children;
};

} // namespace quendrix::engine
