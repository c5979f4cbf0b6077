/*
 * Frames a model for a square picture by measuring it along the camera's axes, backing the camera
 * off until it fits, and submitting it to a fresh view.
 */
#include "engine/render/portrait.h"

#include "engine/render/view.h"

namespace quendrix::engine {
namespace {

constexpr float kFieldOfView = 14;
constexpr float kMargin = 1.14F;

/// The model's bounds along the camera's axes.
Bounds SeenBounds(const Model& model, const Quat& camera) {
    const float tolerance = glm::length(model.Extent().Size()) / 100;
    const Quat toCamera = glm::inverse(camera);
    const Vec3 center = toCamera * model.Extent().Center();
    // Starting at the model's centre, not at the origin, keeps empty space out of the frame when a
    // model is built away from the origin.
    Bounds seen{center, center};
    for (const ModelPart& part : model.Parts()) {
        for (const MeshVertex& vertex : part.MeshWithin(tolerance).Shape().vertices) {
            seen.Encapsulate(toCamera * vertex.position);
        }
    }
    return seen;
}

} // namespace

void Portrait::Describe(Fields& fields) {
    subject.Describe(fields);
    fields.Optional("yaw", yaw);
    fields.Optional("pitch", pitch);
    fields.Optional("size", size);
    // `ViewFor` dereferences the model without a check, so its absence has to be caught here.
    if (!subject.model) {
        fields.Fail("a portrait needs a 'model'");
    }
}

View Portrait::ViewFor(const Texture& target) const {
    const Quat rotation = Euler({pitch, 180 + yaw, 0});
    const Bounds seen = SeenBounds(*subject.model, rotation);
    const float reach = std::max(seen.Extents().x, seen.Extents().y) * kMargin;
    // A half side of 1 gives a reach of 1.14 and a distance of about 9.3.
    const float distance = reach / std::tan(glm::radians(kFieldOfView) / 2);
    // The bounds are in the camera's axes, so the point is turned back into the model's space.
    const Vec3 position = rotation * (seen.Center() - kForward * distance);

    // The view keeps a pointer to `target`, which must outlive it. The sun turns with `yaw`, so it
    // keeps its bearing relative to the camera.
    View view{.eye = {position, rotation, kFieldOfView, distance / 4, distance * 4, target.Size()},
              .target = &target,
              .showsSky = false,
              .background = kClear,
              .sunDirection = Euler({45, 220 + yaw, 0}) * kForward};
    subject.Submit(view, Mat4(1));
    view.Sort();
    return view;
}

} // namespace quendrix::engine
