#pragma once

#include <map>
#include <string>

#include "engine/render/model/model.h"

namespace quendrix::engine {

struct View;

/// A model with what one wearer changes about it; see `Renderer`.
struct DressedModel {
    ModelPtr model;
    /// By slot, in place of the model's own.
    std::map<std::string, MaterialPtr> materials;
    Color tint;
    float cheer = 0;
    bool castsShadow = true;

    void Describe(Fields& fields);
    /// Adds the parts that are in sight, and the shadows that are, each in as much detail as shows.
    void Submit(View& view, const Mat4& transform) const;
    const Material& MaterialOf(const ModelPart& part) const;
};

} // namespace quendrix::engine
