#include "navigation/layout/layout_behaviour.h"

#include "engine/ui/layout/layout.h"
#include "foundation/scheduler/coroutine_controller.h"

namespace quendrix::navigation {

void LayoutObject::Describe(engine::Fields& fields) {
    fields.Required("object", Object);
    fields.Optional("defaultActive", DefaultActive);
}

void LayoutBehaviour::Describe(engine::Fields& fields) {
    fields.Required("layouts", _layouts);
}

void LayoutBehaviour::ActivateLayout(std::uint32_t layoutId) const {
    for (const auto& [key, entry] : _layouts.At(layoutId)) {
        entry.Object->SetActive(entry.DefaultActive);
    }
}

void LayoutBehaviour::DeactivateLayout(std::uint32_t layoutId) const {
    for (const auto& [key, entry] : _layouts.At(layoutId)) {
        entry.Object->SetActive(false);
    }
}

bool LayoutBehaviour::FillLayoutObjectReference(std::uint32_t layoutId, const std::string& key,
                                                engine::Ref<engine::Object>& object) const {
    const LayoutObject* entry = _layouts.At(layoutId).Find(key);
    if (entry != nullptr) {
        object = entry->Object;
    }
    return entry != nullptr;
}

void SelfLayoutRebuilder::Describe(engine::Fields& fields) {
    fields.Required("layoutRoot", _layoutRoot);
}

void SelfLayoutRebuilder::Rebuild() const {
    RebuildLayoutSoon(*_layoutRoot);
}

void RebuildLayoutSoon(engine::RectTransform& root) {
    foundation::CoroutineController::DoAfterFixedUpdate(
        engine::Bind(&root, [&root] { engine::Layout::RebuildNow(root); }));
}

} // namespace quendrix::navigation
