#include "engine/render/model/dressed_model.h"

#include "engine/render/view.h"

namespace quendrix::engine {
namespace {

/// How far, in pixels, a drawn surface may stray from the true one.
constexpr float kPixelTolerance = 0.6F;
constexpr float kShadowPixelTolerance = 1;

} // namespace

void DressedModel::Describe(Fields& fields) {
    fields.Optional("model", model);
    fields.Optional("materials", materials);
    if (MaterialPtr main; fields.Optional("material", main)) {
        materials[kMainSlot] = main;
    }
    fields.Optional("tint", tint);
    fields.Optional("cheer", cheer);
    fields.Optional("shadow", castsShadow);
}

void DressedModel::Submit(View& view, const Mat4& transform) const {
    if (!model || tint.a <= 0 || glm::determinant(glm::mat3(transform)) == 0) {
        return;
    }
    const float scale = LargestScale(transform);
    for (const ModelPart& part : model->Parts()) {
        const Bounds bounds = Transformed(part.Extent(), transform);
        const float distance = view.eye.DistanceTo(bounds);
        const float pixel = view.eye.PixelSizeAt(distance) / scale;
        if (view.eye.Sees(bounds)) {
            // Sorting by the far side puts the ground after all that stands on it.
            view.Add({&part.MeshWithin(pixel * kPixelTolerance), &MaterialOf(part), transform, tint, cheer,
                      distance + glm::length(bounds.Extents())});
        }
        if (view.hasShadows && castsShadow && part.Look().castsShadow && bounds.max.y > 0 &&
            view.eye.Sees(view.ShadowOf(bounds))) {
            view.shadows.push_back(
                {.mesh = &part.MeshWithin(pixel * kShadowPixelTolerance), .transform = transform, .cheer = cheer});
        }
    }
}

const Material& DressedModel::MaterialOf(const ModelPart& part) const {
    const auto own = materials.find(part.Look().slot);
    return own != materials.end() && own->second ? *own->second : *part.Look().material;
}

} // namespace quendrix::engine
