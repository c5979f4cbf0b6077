#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/component.h"
#include "foundation/collections/serializable_dictionary.h"

namespace quendrix::engine {
class RectTransform;
} // namespace quendrix::engine

namespace quendrix::navigation {

struct LayoutObject {
    void Describe(engine::Fields& fields);

    engine::Ref<engine::Object> Object;
    /// Whether it is shown while its layout is active.
    bool DefaultActive = true;
};

/// Objects by name.
using Layout = foundation::SerializableDictionary<std::string, LayoutObject>;

/// Holds alternative arrangements of a screen, by number. An unknown number throws.
class LayoutBehaviour final : public engine::Component {
public:
    using LayoutDictionary = foundation::SerializableDictionary<std::uint32_t, Layout>;
    using Filter = std::function<bool(const engine::Object&)>;

    void Describe(engine::Fields& fields) override;

    void ActivateLayout(std::uint32_t layoutId) const;
    void DeactivateLayout(std::uint32_t layoutId) const;

    /// Both return false, and leave the reference alone, when they find nothing.
    bool FillLayoutObjectReference(std::uint32_t layoutId, const std::string& key,
                                   engine::Ref<engine::Object>& object) const;
    /// `searchInChildren` includes the active children, of which `filter` can choose.
    template <class T>
    bool FillLayoutObjectReference(std::uint32_t layoutId, const std::string& key, engine::Ref<T>& component,
                                   bool searchInChildren = false, const Filter& filter = {}) const {
        engine::Ref<engine::Object> object;
        if (!FillLayoutObjectReference(layoutId, key, object)) {
            return false;
        }
        for (T* found : searchInChildren ? object->GetComponentsInChildren<T>() : object->GetComponents<T>()) {
            if (!searchInChildren || !filter || filter(found->GetObject())) {
                component = found;
                return true;
            }
        }
        return false;
    }

private:
    LayoutDictionary _layouts;
};

/// Lays out a rectangle afresh a physics step after it is switched on, when its content has been filled in.
class SelfLayoutRebuilder final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Rebuild() const;

private:
    void OnEnable() override { Rebuild(); }

    engine::Ref<engine::RectTransform> _layoutRoot;
};

/// Lays out `root` one physics step of real time from now, if it is still there.
void RebuildLayoutSoon(engine::RectTransform& root);

} // namespace quendrix::navigation
