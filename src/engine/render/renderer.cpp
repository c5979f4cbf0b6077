/*
 * Passes description, drawing and material lookup on to one DressedModel, adding the owning
 * object's matrices.
 */
#include "engine/render/renderer.h"

namespace quendrix::engine {

void Renderer::Describe(Fields& fields) {
    _dressed.Describe(fields);
}

void Renderer::Submit(View& view) const {
    _dressed.Submit(view, GetObject().DrawnMatrix());
}

MaterialPtr Renderer::SharedMaterial(const std::string& slot) const {
    // Looked up with find, so asking about an unset slot adds no entry.
    const auto found = _dressed.materials.find(slot);
    return found == _dressed.materials.end() ? nullptr : found->second;
}

void Renderer::SetSharedMaterial(MaterialPtr material, const std::string& slot) {
    _dressed.materials[slot] = std::move(material);
}

Bounds Renderer::WorldBounds() const {
    // Without a model, a default box is transformed instead.
    return Transformed(_dressed.model ? _dressed.model->Extent() : Bounds{}, GetObject().WorldMatrix());
}

} // namespace quendrix::engine
