#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/model/kit_shape.h"

namespace quendrix::engine {

/// A colour as authored: a plain one, a name from the palette, or `{any: [...]}`.
struct ColorChoice {
    struct Option {
        Field field;
        /// Unset for a name.
        std::optional<Color> plain;
    };

    std::vector<Option> options;
};

void Decode(const Field& field, ColorChoice& choice);

/// A box, authored as its corners.
struct Region {
    Vec3 min;
    Vec3 max;

    void Describe(Fields& fields);
};

/// One entry of a model as authored: a shape, a group of entries or another model, with its copies.
struct ModelNode {
    std::shared_ptr<const KitShape> shape;
    Bounds shapeBounds;
    std::vector<ModelNode> children;
    /// Where the other model is named.
    std::optional<Field> included;

    Mat4 pose{1};
    /// Where the copies go, in the space of the entry above.
    std::vector<Mat4> copies{Mat4(1)};
    /// Each copy strays by up to this much, and turns about y by up to this many degrees.
    Vec3 scatter;
    float scatterYaw = 0;

    std::optional<ColorChoice> color;
    std::map<std::string, ColorChoice> palette;
    /// Where the slot is named.
    std::optional<Field> slot;
    std::map<std::string, MaterialPtr> materials;
    std::optional<Vec4> uv;
    std::optional<bool> castsShadow;
    std::optional<float> hop;
    /// Read at a model's root only; see `Model::SeenFrom`.
    std::optional<Region> seenFrom;

    void Describe(Fields& fields);
};

} // namespace quendrix::engine
