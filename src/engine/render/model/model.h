#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/model/level_builder.h"

namespace quendrix::engine {

struct KitShape;

inline const std::string kMainSlot = "main";

/// What shapes must share to be drawn in one call.
struct PartLook {
    std::string slot = kMainSlot;
    MaterialPtr material;
    bool castsShadow = true;

    bool operator==(const PartLook&) const = default;
};

/// One copy of a shape, placed in its model.
struct PlacedShape {
    std::shared_ptr<const KitShape> shape;
    Mat4 transform{1};
    Bounds bounds;
    Color color;
    /// The part of the texture that the shape wears: left, top, right, bottom.
    Vec4 uv{0, 0, 1, 1};
    Vec2 hop;
};

/// Shapes that look alike and lie close together, merged into one mesh.
class ModelPart {
public:
    /// `seenFrom` is the model's; see `Model::SeenFrom`.
    ModelPart(PartLook look, const PlacedShape& first, std::optional<Bounds> seenFrom = {});
    /// Each mesh can make its geometry again from the part where it was built, so a part that moves leaves its meshes
    /// behind; they are built again when asked for. Only a model that is still being put together moves its parts.
    ModelPart(ModelPart&& other) noexcept
        : _look(std::move(other._look)),
          _extent(std::move(other._extent)),
          _shapes(std::move(other._shapes)),
          _seenFrom(other._seenFrom) {}
    ModelPart& operator=(ModelPart&&) = delete;
    /// Waits for a level being built off the game's thread, which reads the part.
    ~ModelPart();
    void Add(const PlacedShape& shape);
    /// Gives back the room that adding shapes one by one left over, once the last is in.
    void Trim() { _shapes.shrink_to_fit(); }

    const PartLook& Look() const { return _look; }
    const Bounds& Extent() const { return _extent; }
    /// The coarsest of its meshes that strays no more than `tolerance`, or the finest. Built when first asked for.
    const Mesh& MeshWithin(float tolerance) const;
    /// The same where it is built. Where it is not, while a `LevelBuilder` runs and a level next to it is built, that
    /// one, which strays at most twice as far, and the level asked for is built on the builder's thread for a later
    /// frame; otherwise it is built now.
    const Mesh& MeshNear(float tolerance) const;
    /// How many meshes all parts have built so far on the thread that asked for them, so that a slow frame can be
    /// told to have built one.
    static int64_t LevelsBuilt();
    /// Call it once a frame, before the frame's looks at the scene ask for meshes.
    static void CountFrame();
    /// Frames for which a level may go unasked for before the part lets it go, with its copy on the device and what
    /// its shadow reads, when the part is next asked for any: a match meets each part at many distances, at its
    /// kick-off and in the close shots of a goal, and would otherwise keep every level that it met until it ends. A
    /// level let go is built again when next asked for, beside the frame while a level next to it is drawn.
    static constexpr uint64_t kIdleFrames = 300;
    /// How many the parts have taken from a `LevelBuilder`.
    static int64_t LevelsBuiltAside();

private:
    static constexpr int kLevels = 7;

    struct Aside;

    std::pair<Geometry, std::vector<MeshPiece>> Merge(float tolerance) const;
    static float ToleranceOf(int level);
    /// Takes the level from the builder once it is done; whether the part then holds it.
    bool TakeAside(int level) const;
    void Build(int level) const;
    /// A part that casts a shadow has its meshes keep what their shadows read once they let their geometry go.
    void KeepOutlineIfShading(Mesh& mesh) const;
    /// Lets go of the levels not asked for in `kIdleFrames`, once a frame.
    void LetGoIdle() const;
    /// The level, noted as asked for in this frame.
    const Mesh& Asked(int level) const;

    PartLook _look;
    Bounds _extent;
    std::vector<PlacedShape> _shapes;
    std::optional<Bounds> _seenFrom;
    mutable std::array<std::unique_ptr<Mesh>, kLevels> _levels;
    /// Levels handed to a `LevelBuilder` and not yet taken.
    mutable std::array<std::shared_ptr<Aside>, kLevels> _aside;
    /// The frame in which each level was last asked for.
    mutable std::array<uint64_t, kLevels> _asked{};
    /// The frame in which the idle levels were last let go.
    mutable uint64_t _idleLetGo = 0;
};

/// A thing made of the kit's shapes, as docs/art.md describes. A large one is cut into parts by place, so that each
/// is culled, and takes its detail, by itself.
class Model {
public:
    void Add(const PartLook& look, const PlacedShape& shape);
    /// Gives back the room that adding shapes one by one left over. Call it once the last shape is in, before any
    /// mesh is built: the parts move.
    void Trim();

    const std::vector<ModelPart>& Parts() const { return _parts; }
    Bounds Extent() const;

    /// In the model's own space, a box that holds every place from which a camera ever sees the model, however
    /// it is scaled. The faces of its one-sided parts that cast no shadow and are turned away from all of that box,
    /// even as they jump, could never be drawn, so they are left out of its meshes. Set before the first shape.
    const std::optional<Bounds>& SeenFrom() const { return _seenFrom; }
    void SetSeenFrom(const Bounds& seenFrom) { _seenFrom = seenFrom; }

private:
    std::vector<ModelPart> _parts;
    std::optional<Bounds> _seenFrom;
    /// Where each part is.
    std::vector<glm::ivec3> _cells;
};

/// Authored as the name of an asset, or in place.
using ModelPtr = std::shared_ptr<const Model>;

void Decode(const Field& field, Model& model);

} // namespace quendrix::engine
