#include "engine/render/renderer.h"

#include "engine/render/view.h"

namespace quendrix::engine {
namespace {

/// How far, in pixels, a drawn surface may stray from the true one.
constexpr float kPixelTolerance = 0.6F;
constexpr float kShadowPixelTolerance = 1.5F;
/// What lies no higher than this is paint on the ground.
constexpr float kLowestCaster = 0.08F;

} // namespace

void Renderer::Describe(Fields& fields) {
    fields.Optional("model", _model);
    fields.Optional("materials", _materials);
    if (MaterialPtr main; fields.Optional("material", main)) {
        SetSharedMaterial(main);
    }
    fields.Optional("tint", _tint);
    fields.Optional("cheer", _cheer);
    fields.Optional("shadow", _castsShadow);
}

void Renderer::Submit(View& view) const {
    const Mat4 transform = GetObject().DrawnMatrix();
    if (!_model || _tint.a <= 0 || glm::determinant(glm::mat3(transform)) == 0) {
        return;
    }
    const float scale = LargestScale(transform);
    for (const ModelPart& part : _model->Parts()) {
        const Bounds bounds = Transformed(part.Extent(), transform);
        const float distance = view.eye.DistanceTo(bounds);
        const float pixel = view.eye.PixelSizeAt(distance) / scale;
        if (view.eye.Sees(bounds)) {
            // Sorting by the far side puts the ground after all that stands on it.
            view.Add({&part.MeshWithin(pixel * kPixelTolerance), &MaterialOf(part), transform, _tint, _cheer,
                      distance + glm::length(bounds.Extents())});
        }
        if (view.hasShadows && _castsShadow && part.Look().castsShadow && bounds.max.y > kLowestCaster &&
            view.eye.Sees(view.ShadowOf(bounds))) {
            view.shadows.push_back(
                {.mesh = &part.MeshWithin(pixel * kShadowPixelTolerance), .transform = transform, .cheer = _cheer});
        }
    }
}

MaterialPtr Renderer::SharedMaterial(const std::string& slot) const {
    const auto found = _materials.find(slot);
    return found == _materials.end() ? nullptr : found->second;
}

void Renderer::SetSharedMaterial(MaterialPtr material, const std::string& slot) {
    _materials[slot] = std::move(material);
}

Bounds Renderer::WorldBounds() const {
    return Transformed(_model ? _model->Extent() : Bounds{}, GetObject().WorldMatrix());
}

const Material& Renderer::MaterialOf(const ModelPart& part) const {
    const MaterialPtr own = SharedMaterial(part.Look().slot);
    return own ? *own : *part.Look().material;
}

} // namespace quendrix::engine
