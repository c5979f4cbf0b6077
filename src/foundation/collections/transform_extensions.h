#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace quendrix::foundation {

/// The direct children that carry a `T`, in order.
template <class T>
std::vector<engine::Object*> GetChildren(const engine::Object& parent) {
    std::vector<engine::Object*> children = parent.Children();
    std::erase_if(children, [](const engine::Object* child) { return child->GetComponent<T>() == nullptr; });
    return children;
}

} // namespace quendrix::foundation
