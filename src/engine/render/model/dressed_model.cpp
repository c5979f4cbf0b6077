#include "engine/render/model/dressed_model.h"

#include "engine/render/view.h"

namespace quendrix::engine {
namespace {

/// How far, in pixels, a drawn surface may stray from the true one.
constexpr float kPixelTolerance = 0.6F;
/// A shadow is one flat shade, whose outline alone shows, and the sorting of its triangles into tiles costs the
/// renderer as much as a solid thing's: a level that strays by two pixels sends 41 % fewer shadow triangles in a match.
constexpr float kShadowPixelTolerance = 2;
/// As the shadow shader lays them.
constexpr float kShadowHeight = 0.04F;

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
    // The bounds of the pieces of a mesh hold the jumps of a cheer that is no more than whole.
    const bool piecesHold = cheer <= 1;
    const auto inSight = [&](const Bounds& bounds) { return !piecesHold || view.eye.Sees(bounds); };
    const auto shadowInSight = [&](const Bounds& bounds) {
        // Shadows lie a little above the ground.
        Bounds shadow = view.ShadowOf(bounds);
        shadow.max.y = kShadowHeight;
        return !piecesHold || view.eye.Sees(shadow);
    };
    for (const ModelPart& part : model->Parts()) {
        const Bounds bounds = Transformed(part.Extent(), transform);
        const float distance = view.eye.DistanceTo(bounds);
        const float pixel = view.eye.PixelSizeAt(distance) / scale;
        if (view.eye.Sees(bounds)) {
            // Sorting by the far side puts the ground after all that stands on it.
            DrawItem item{&part.MeshNear(pixel * kPixelTolerance), &MaterialOf(part), transform, tint, cheer,
                          distance + glm::length(bounds.Extents())};
            if (view.Cull(item, transform, inSight)) {
                view.Add(item);
            }
        }
        if (view.hasShadows && castsShadow && part.Look().castsShadow && bounds.max.y > 0 &&
            view.eye.Sees(view.ShadowOf(bounds))) {
            DrawItem shadow{
                .mesh = &part.MeshNear(pixel * kShadowPixelTolerance), .transform = transform, .cheer = cheer};
            if (view.Cull(shadow, transform, shadowInSight)) {
                view.shadows.push_back(shadow);
            }
        }
    }
}

const Material& DressedModel::MaterialOf(const ModelPart& part) const {
    const auto own = materials.find(part.Look().slot);
    return own != materials.end() && own->second ? *own->second : *part.Look().material;
}

} // namespace quendrix::engine
