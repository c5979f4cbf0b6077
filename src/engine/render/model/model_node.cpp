/*
 * Reads authored fields into `ModelNode` trees, with groups nesting through `shapes`. Poses and
 * copies become matrices here, while scatter, colour choices and the names of slots and models are
 * kept as authored, to be resolved when the model is built. Nothing random is drawn at this stage.
 */
#include "engine/render/model/model_node.h"

#include <glm/ext/matrix_transform.hpp>

namespace quendrix::engine {
namespace {

constexpr float kBoundsTolerance = 0.005F;

// The order matters: `ReadCopies` uses the value as an index into a vector's x, y and z.
enum class MirrorAxis { X, Y, Z };

struct Row {
    uint16_t count = 1;
    Vec3 step;

    void Describe(Fields& fields) {
        fields.Required("count", count);
        fields.Required("step", step);
    }
};

struct Ring {
    uint16_t count = 1;
    float arc = 360;

    void Describe(Fields& fields) {
        fields.Required("count", count);
        fields.Optional("arc", arc);
    }

    /// A whole ring starts at the original; a part of one is centred on it, with a copy at each end.
    float AngleOf(int copy) const {
        // Four copies in 360 degrees stand at 0, 90, 180 and 270, so the last does not land on the
        // first. Three in 90 degrees stand at -45, 0 and 45. A single copy is handled here too, as
        // the other formula would divide by 0.
        if (arc >= 360 || count == 1) {
            return arc * static_cast<float>(copy) / static_cast<float>(count);
        }
        return arc * (static_cast<float>(copy) / static_cast<float>(count - 1) - 0.5F);
    }
};

/// A field that holds one value, or a list of them.
template <class T>
std::vector<T> OneOrMore(Fields& fields, std::string_view name) {
    const std::optional<Field> field = fields.Take(name);
    if (!field) {
        // An absent field gives an empty list, so the caller's loop does nothing.
        return {};
    }
    if (field->IsList()) {
        return field->As<std::vector<T>>();
    }
    return {field->As<T>()};
}

// Replaces the copies with `count` placed sets of them, so steps compound: a row of 3 in a ring of
// 4 gives 12. A count of 0 leaves none, and the entry is then not drawn.
template <class Place>
void Multiply(std::vector<Mat4>& copies, int count, Place place) {
    std::vector<Mat4> more;
    for (int copy = 0; copy < count; ++copy) {
        for (const Mat4& original : copies) {
            more.push_back(place(copy) * original);
        }
    }
    copies = std::move(more);
}

void ReadCopies(std::vector<Mat4>& copies, Fields& fields) {
    // The order is fixed, whatever the order of the fields: rows first, then the ring turns whole
    // rows, then the mirrors double everything so far.
    for (const Row& row : OneOrMore<Row>(fields, "repeat")) {
        Multiply(copies, row.count,
                 [&](int copy) { return glm::translate(Mat4(1), row.step * static_cast<float>(copy)); });
    }
    if (Ring ring; fields.Optional("ring", ring)) {
        Multiply(copies, ring.count, [&](int copy) { return glm::mat4_cast(AngleAxis(ring.AngleOf(copy), kUp)); });
    }
    for (const MirrorAxis axis : OneOrMore<MirrorAxis>(fields, "mirror")) {
        Multiply(copies, 2, [&](int copy) {
            Vec3 scale(1);
            scale[static_cast<int>(axis)] = copy == 0 ? 1 : -1;
            return glm::scale(Mat4(1), scale);
        });
    }
}

Mat4 ReadPose(Fields& fields) {
    Vec3 position(0);
    Quat rotation = kNoRotation;
    Vec3 scale(1);
    fields.Optional("position", position);
    fields.Optional("rotation", rotation);
    fields.Optional("scale", scale);
    // The product is 0 as soon as one axis is. Negative scales pass.
    if (scale.x * scale.y * scale.z == 0) {
        fields.Fail("a scale cannot be 0");
    }
    return Compose(position, rotation, scale);
}

} // namespace

void Decode(const Field& field, ColorChoice& choice) {
    // Anything but a map counts as a list of one, so a plain colour and a choice take the same
    // path below.
    std::vector<Field> options{field};
    if (field.IsMap()) {
        Fields fields(field);
        const std::optional<Field> any = fields.Take("any");
        fields.RefuseUnknown();
        options = any ? any->Items() : std::vector<Field>();
    }
    if (options.empty()) {
        field.Fail("there is no colour to choose from");
    }
    for (const Field& option : options) {
        const bool isName = option.IsScalar() && !option.Text().starts_with('#');
        // A name stays undecoded, because the palette it refers to is known only while the model
        // is built; the field is kept for that lookup.
        choice.options.push_back({option, isName ? std::nullopt : std::optional(option.As<Color>())});
    }
}

void Region::Describe(Fields& fields) {
    fields.Required("min", min);
    fields.Required("max", max);
}

void ModelNode::Describe(Fields& fields) {
    // The kind is read first, as it decides which further fields the shape takes. If there is no
    // shape, `model` is tried, then `shapes`.
    if (KitShape read; fields.Optional("shape", read.kind)) {
        read.Describe(fields);
        // Measured before the next line moves `read` away. The mesh built here serves for its
        // extent alone.
        shapeBounds = read.Build(kBoundsTolerance).Extent();
        shape = std::make_shared<KitShape>(std::move(read));
    } else if (included = fields.Take("model"); !included && !fields.Optional("shapes", children)) {
        fields.Fail("expected 'shape', 'shapes' or 'model'");
    }
    // The pose stays apart from the copies, which are applied outside it: an entry at x = 3 with a
    // ring of 4 gives four copies on a circle of radius 3.
    pose = ReadPose(fields);
    ReadCopies(copies, fields);
    fields.Optional("scatter", scatter);
    fields.Optional("scatterYaw", scatterYaw);
    fields.Optional("color", color);
    fields.Optional("palette", palette);
    // Kept as a field, so that an unknown slot can be reported at the place where it is named.
    slot = fields.Take("material");
    fields.Optional("materials", materials);
    fields.Optional("uv", uv);
    fields.Optional("shadow", castsShadow);
    fields.Optional("hop", hop);
    fields.Optional("seenFrom", seenFrom);
}

} // namespace quendrix::engine
