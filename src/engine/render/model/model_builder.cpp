/*
 * Walks a tree of authored entries depth first and adds a placed shape to the model for each copy
 * of each shape. What an entry hands down travels in an `Inherited` passed by value, so changes
 * made for one copy never reach its siblings. A single random source serves the whole walk, so a
 * draw that is added, dropped or moved changes what later entries get.
 */
#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/render/model/model.h"
#include "engine/render/model/model_node.h"

namespace quendrix::engine {
namespace {

constexpr int kDeepestInclude = 16;

using Palette = std::map<std::string, Color>;

/// What an entry hands down to those inside it.
struct Inherited {
    Mat4 transform{1};
    Color color;
    Vec4 uv{0, 0, 1, 1};
    Vec2 hop;
    std::string slot = kMainSlot;
    bool castsShadow = true;
    // Borrowed, like `materials`, from a stack frame further up the walk, which outlives the calls
    // that read it.
    const Palette* palette = nullptr;
    const std::map<std::string, MaterialPtr>* materials = nullptr;
    int includeDepth = 0;
};

/// The ground and the paint on it would shade themselves all over.
bool IsGround(const Bounds& bounds) {
    constexpr float kThickestPaint = 0.05F;
    constexpr float kNarrowestGround = 2;
    const Vec3 size = bounds.Size();
    // A box 3 wide and 1 high whose top is at 0 counts as ground, while one 1 wide and 1 high does
    // not, being neither thin nor broad.
    return bounds.max.y <= kThickestPaint && (size.y <= kThickestPaint || std::max(size.x, size.z) >= kNarrowestGround);
}

/// Works an authored model out into single shapes. Its chances fall the same way on every run.
class ModelBuilder {
public:
    explicit ModelBuilder(Model& model) : _model(model) {}

    /// `overrides` come from the entry that includes the model whose root `node` is.
    void Add(const ModelNode& node, const Inherited& above, const Palette& overrides = {}) {
        std::map<std::string, MaterialPtr> materials = *above.materials;
        // `insert` keeps what is already there, so a material from above wins over the entry's own
        // of the same name. That lets a model dress the models it includes.
        materials.insert(node.materials.begin(), node.materials.end());
        for (const Mat4& copy : node.copies) {
            Inherited here = above;
            here.materials = &materials;
            // Read from right to left: the scattered pose comes first, then the copy's place, then
            // everything above. The scatter is drawn anew for each copy.
            here.transform = above.transform * copy * Scattered(node);
            AddCopy(node, here, overrides);
        }
    }

private:
    void AddCopy(const ModelNode& node, Inherited here, Palette own) {
        for (const auto& [name, choice] : node.palette) {
            // `emplace` keeps an override, yet the pick is still made, so overriding a colour does
            // not shift the later draws. Names resolve against the palette from above, not against
            // entries beside them.
            own.emplace(name, Pick(choice, *here.palette));
        }
        Palette visible = own;
        visible.insert(here.palette->begin(), here.palette->end());
        here.palette = &visible;
        // Comes after the palette is widened, so that the entry's colour can use names from its
        // own palette.
        Inherit(node, here);

        if (node.shape) {
            AddShape(node, here);
        } else if (node.included) {
            AddIncluded(*node.included, here, own);
        }
        for (const ModelNode& child : node.children) {
            Add(child, here);
        }
    }

    void Inherit(const ModelNode& node, Inherited& here) {
        here.color = node.color ? Pick(*node.color, *here.palette) : here.color;
        here.uv = node.uv.value_or(here.uv);
        here.castsShadow = node.castsShadow.value_or(here.castsShadow);
        if (node.hop) {
            // The random second value is drawn once for each copy of the entry; children without a
            // hop of their own share it.
            here.hop = {*node.hop, _chance.Value()};
        }
        if (node.slot) {
            here.slot = node.slot->Text();
            if (here.slot != kMainSlot && !here.materials->contains(here.slot)) {
                node.slot->Fail(fmt::format("'{}' is not among the model's 'materials'", here.slot));
            }
        }
    }

    void AddShape(const ModelNode& node, const Inherited& here) {
        const auto named = here.materials->find(here.slot);
        // All shapes without a material share the one `_plain`, since looks compare materials by
        // pointer and separate ones would never match.
        const MaterialPtr& material = named != here.materials->end() && named->second ? named->second : _plain;
        const Bounds bounds = Transformed(node.shapeBounds, here.transform);
        _model.Add({here.slot, material, here.castsShadow && !IsGround(bounds)},
                   {node.shape, here.transform, bounds, here.color, here.uv, here.hop});
    }

    void AddIncluded(const Field& name, Inherited here, const Palette& overrides) {
        // Counts nesting along one path, not includes in total: the 16th level still loads and the
        // 17th fails.
        if (++here.includeDepth > kDeepestInclude) {
            name.Fail("the model includes itself");
        }
        const auto root = Assets::Load<ModelNode>(Assets::NameIn(name));
        for (const auto& entry : overrides) {
            // A root that only includes another model passes the overrides on, so they are checked
            // against that model instead.
            if (!root->included && !root->palette.contains(entry.first)) {
                name.Fail(fmt::format("the palette of '{}' has no '{}'", name.Text(), entry.first));
            }
        }
        // Colours of the including model stay out unless they are given as overrides, whereas its
        // materials carry on inwards.
        const Palette none;
        here.palette = &none;
        Add(*root, here, overrides);
    }

    Mat4 Scattered(const ModelNode& node) {
        const auto either = [&] { return _chance.Range(-1.0F, 1.0F); };
        const Vec3 offset = Vec3{either(), either(), either()} * node.scatter;
        Mat4 pose = glm::mat4_cast(AngleAxis(either() * node.scatterYaw, kUp)) * node.pose;
        // The turn also swung the pose's position about the origin. Putting the position back
        // makes a copy turn on its own spot.
        pose[3] = node.pose[3] + Vec4(offset, 0);
        return pose;
    }

    Color Pick(const ColorChoice& choice, const Palette& palette) {
        const ColorChoice::Option& option = _chance.Pick(choice.options);
        if (option.plain) {
            return *option.plain;
        }
        const auto named = palette.find(option.field.Text());
        return named != palette.end() ? named->second : option.field.As<Color>();
    }

    Model& _model;
    RandomSource _chance;
    MaterialPtr _plain = std::make_shared<Material>();
};

} // namespace

void Decode(const Field& field, Model& model) {
    const Palette palette;
    const std::map<std::string, MaterialPtr> materials;
    const auto root = field.As<ModelNode>();
    if (root.seenFrom) {
        model.SetSeenFrom({root.seenFrom->min, root.seenFrom->max});
    }
    // `SetSeenFrom` has to come before this, and `Trim` after it, as trimming moves the parts.
    ModelBuilder(model).Add(root, {.palette = &palette, .materials = &materials});
    model.Trim();
}

} // namespace quendrix::engine
