#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "desktop/graphics/gl_object.h"
#include "desktop/graphics/vertex_spans.h"
#include "engine/render/compute.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"

namespace quendrix::desktop {

class Program;

/// One attribute of a vertex as the device reads it: `count` values of `type`, read as 0..1 or -1..1 if normalized.
struct VertexAttribute {
    int count;
    GLenum type = GL_FLOAT;
    bool normalized = false;
};

/// Indexed triangles on the device.
class TriangleBuffer {
public:
    /// The number of floats in each attribute, in the order of their locations.
    explicit TriangleBuffer(std::initializer_list<int> attributes);
    /// The attributes in the order of their locations, packed with no gaps between them.
    explicit TriangleBuffer(std::initializer_list<VertexAttribute> attributes);

    /// `starts`: where the runs of indices that are drawn by themselves begin, if any, in order.
    void Fill(std::span<const std::byte> vertices, std::span<const uint32_t> indices,
              std::span<const uint32_t> starts = {});
    void Draw(uint32_t firstIndex, uint32_t indexCount) const;

private:
    void Lay(std::span<const VertexAttribute> attributes);

    GlVertexArray _layout;
    GlBuffer _vertices;
    GlBuffer _indices;
    size_t _stride = 0;
    /// Indices are sent in two bytes each when every vertex can be named so, which halves their room on the device.
    bool _short = false;
    VertexSpans _spans;
};

/// A mesh's copy on the device, in one buffer: its vertices, then their hops unless every one is zero, then its
/// indices.
class MeshBuffer {
public:
    /// `starts`: where the runs of indices that are drawn by themselves begin, if any, in order.
    void Fill(std::span<const engine::MeshVertex> vertices, std::span<const uint32_t> indices,
              std::span<const uint32_t> starts);
    /// Binds the copy to the meshes' layout, which must be bound. `noHops`: a buffer that starts with a hop of zero,
    /// read for every vertex of a mesh whose hops are all zero.
    void Bind(GLuint noHops) const;
    void Draw(uint32_t firstIndex, uint32_t indexCount) const;

private:
    GlBuffer _buffer;
    /// Where the hops begin, if the copy holds them.
    std::optional<size_t> _hopsAt;
    size_t _indicesAt = 0;
    /// Indices are sent in two bytes each when every vertex can be named so, which halves their room on the device.
    bool _short = false;
    VertexSpans _spans;
};

enum class Wrap { Clamp, Repeat };

/// The device's copies of the scene's meshes, textures and buffers.
class Resources {
public:
    Resources();

    /// Draws these of the mesh's indices.
    void Draw(const engine::Mesh& mesh, std::span<const engine::IndexRange> ranges);
    /// On the device, colours are multiplied by their alpha. `texelsPerPixel`: the fewest texels of the picture that a
    /// pixel of the draw steps over, along any axis, where it is known. A picture read from a file that every draw
    /// steps over two or more is copied without its largest mipmap, which no such draw reads: a window smaller than
    /// the canvas shows the interface's pictures at half their size. It is read again whole once a draw needs it.
    /// `mostTexelsPerPixel`: the most that a pixel of the draw steps over, where it is known. A large picture read
    /// from a file that every draw steps over no more than `kLargestAloneUpTo` is copied as its largest mipmap alone,
    /// the only one that such a draw reads, as the backdrop at its own size: its smaller ones would add a third. It is
    /// read again with them once a draw needs them.
    void Bind(const engine::Texture& texture, Wrap wrap, int unit = 0, float texelsPerPixel = 0,
              float mostTexelsPerPixel = 0);
    bool Has(const engine::Texture& texture) const { return _textures.Has(texture); }
    GLuint NameOf(const engine::Texture& texture, float texelsPerPixel = 0, float mostTexelsPerPixel = 0);
    void MakeMipmaps(const engine::Texture& texture);
    /// While on, the pictures drawn are read for a portrait, which keeps what it shows. A picture read from a file that
    /// only portraits have drawn is let go when the next portrait reads one, so that the lineup's portraits do not
    /// keep every jersey.
    void SetDrawingPortrait(bool drawing) { _drawingPortrait = drawing; }
    /// While on, the pictures drawn are those of the scene on screen.
    void SetDrawingScene(bool drawing) { _drawingScene = drawing; }
    /// While on, the pictures drawn are the interface's, which is drawn over the scene. A picture read from a file that
    /// only the scene and portraits drew is let go when the interface of a frame whose scene drew no picture reads a
    /// new one, as the result's first frame does: the match that showed it is over, and its jerseys would otherwise
    /// stay while the next screen's pictures are read.
    void SetDrawingInterface(bool drawing) { _drawingInterface = drawing; }
    GLuint NameOf(const engine::ComputeBuffer& buffer);
    void Apply(const engine::ShaderInputs& inputs, Program& program);

    /// Frees the copies of what is gone, and of pictures read from files or drawn from portraits that no frame has
    /// drawn for a while. Call it once a frame.
    void Sweep();

    /// How many times a copy has been made or brought up to date, since the start; for the bench.
    struct Uploads {
        int64_t meshes = 0;
        int64_t textures = 0;
        int64_t buffers = 0;
    };
    Uploads Counted() const { return {_meshes.Uploads(), _textures.Uploads(), _buffers.Uploads()}; }

    /// Frames for which a picture read from a file may go undrawn before its copy is freed. It is read again when next
    /// drawn. Every picture that a catalogue names is kept alive by it, and would otherwise keep its copy too, once
    /// drawn: a session that saw every jersey would hold them all. A portrait's picture goes the same way, and is
    /// drawn again when it is next shown: the screens that showed it, such as the lineup, outlive it.
    static constexpr uint64_t kIdleFrames = 1800;
    /// Frames for which such a picture may go undrawn once another one as large or smaller is read: a new picture
    /// stalls its frame anyway, and takes the memory of the ones that the screens before drew, such as the last
    /// opponent's jersey. Smaller ones, such as icons, are kept, since they cost little and come back often.
    static constexpr uint64_t kIdleFramesBeforeNew = 300;
    /// Frames after which a picture read from a file or drawn from a portrait that no frame drew is off screen.
    static constexpr uint64_t kOffScreenFrames = 60;
    /// Frames after which such a picture is off screen once a new picture is read.
    static constexpr uint64_t kOffScreenFramesBeforeNew = 8;
    /// The fewest texels that every pixel of a draw must step over for a picture to be copied without its largest
    /// mipmap: two, less what the interface's lean towards the sharper mipmap takes, with room for the rounding.
    static constexpr float kHalvedFrom = 1.87F;
    /// The most texels that any pixel of a draw may step over for a picture to be copied as its largest mipmap alone:
    /// the device reads the next one from about 1.74, with the interface's lean towards the sharper mipmap, and this
    /// leaves room for the rounding of its steps.
    static constexpr float kLargestAloneUpTo = 1.5F;
    /// The fewest pixels of a picture copied as its largest mipmap alone: smaller ones, such as icons, are more often
    /// drawn at several sizes, and would be read again. Only pictures with both sides powers of two, or neither, are:
    /// a software device builds its code anew for each kind of picture that it reads, and stalls the frame that first
    /// shows one, and the warm-up builds these two kinds, which most large pictures are.
    static constexpr int64_t kLargestAloneFrom = 512 * 256;
    /// The pixels that the pictures off screen may keep together, about 1.3 MiB with their mipmaps. Beyond that, the
    /// ones drawn longest ago are let go: the screens that a player has left, such as the menu's backdrop, the team
    /// popup's flags and the lineup's stripes and portraits, which the match would otherwise hold. The ones drawn last
    /// stay, so that the interface's pictures that a match shows now and then are not read again mid-match, unless
    /// they and the others last drawn in their frame hold more. Pictures that only the scene on screen has drawn are
    /// neither counted nor let go here, so that those that the match shows now and then, such as the marker over a
    /// footballer or a tackle's bang, stay until its result or `kIdleFrames`.
    static constexpr int64_t kOffScreenPixels = int64_t{1} << 18;

private:
    /// What a copy is used for.
    enum class Use { Other, Portrait, Scene };

    /// Whether the scene has used a copy: never, or it and portraits alone, or something else too.
    enum class Scene { Never, Only, Shared };

    template <class Copy>
    class Copies {
    public:
        /// Calls `upload` on the copy when it is new or out of date. A copy that the resource can `remake` may be
        /// freed when idle; `size` is what it holds, in any unit, to weigh it against another such. A copy made for a
        /// portrait stays one until it is used for anything else; one used by the scene stays the scene's until it
        /// is used for anything but the scene or a portrait. A copy for which `stale` holds is made again, even when
        /// up to date.
        template <class Upload, class Stale = bool (*)(const Copy&)>
        Copy& Of(
            const engine::DeviceResource& resource, Upload upload, bool remake = false, int64_t size = 0,
            Use use = Use::Other, Stale stale = [](const Copy&) { return false; }) {
            if (remake && !_index.contains(resource.Key())) {
                Drop(kIdleFramesBeforeNew, size);
                Trim(kOffScreenFramesBeforeNew);
                if (use == Use::Portrait) {
                    DropIf([&](const Entry& entry) { return entry.forPortrait && entry.used != _frame; });
                }
            }
            const auto [found, added] = _index.try_emplace(resource.Key(), _entries.size());
            if (added) {
                _entries.push_back(std::make_unique<Entry>(resource.Key(), resource.Identity()));
            }
            Entry& entry = *_entries[found->second];
            if (entry.version != resource.Version() || stale(entry.copy)) {
                upload(entry.copy);
                entry.version = resource.Version();
                ++_uploads;
            }
            entry.forPortrait = (added || entry.forPortrait) && use == Use::Portrait;
            if (use == Use::Other) {
                entry.scene = Scene::Shared;
            } else if (use == Use::Scene && entry.scene == Scene::Never) {
                entry.scene = Scene::Only;
            }
            entry.used = _frame;
            entry.remake = remake;
            entry.size = size;
            return entry.copy;
        }
        int64_t Uploads() const { return _uploads; }
        bool Has(const engine::DeviceResource& resource) const { return _index.contains(resource.Key()); }
        /// Frees the copies that could be made again and that only the scene and portraits have used, unless used in
        /// this frame.
        void DropTheScenes() {
            DropIf(
                [&](const Entry& entry) { return entry.remake && entry.scene == Scene::Only && entry.used != _frame; });
        }
        /// Runs once a frame over every copy, so the copies lie in one array and only the lookup is hashed.
        void Sweep() {
            ++_frame;
            Drop(kIdleFrames, 0);
            Trim(kOffScreenFrames);
        }

    private:
        /// Frees the copies of what is gone, and those that could be made again, hold `size` or more, and went
        /// undrawn for more than `idle` frames.
        void Drop(uint64_t idle, int64_t size) {
            DropIf(
                [&](const Entry& entry) { return entry.remake && entry.size >= size && _frame - entry.used > idle; });
        }

        /// Lets go of the copies off screen that could be made again, other than those that the scene alone has used
        /// (with portraits or not), the ones drawn longest ago first, until those left hold no more than
        /// `kOffScreenPixels`.
        void Trim(uint64_t offScreenFrames) {
            const auto offScreen = [&](const Entry& entry) {
                return entry.remake && entry.scene != Scene::Only && _frame - entry.used > offScreenFrames;
            };
            int64_t held = 0;
            for (const std::unique_ptr<Entry>& entry : _entries) {
                held += offScreen(*entry) ? entry->size : 0;
            }
            if (held <= kOffScreenPixels) {
                return;
            }
            std::vector<const Entry*> off;
            for (const std::unique_ptr<Entry>& entry : _entries) {
                if (offScreen(*entry)) {
                    off.push_back(entry.get());
                }
            }
            std::ranges::sort(off, std::greater{}, &Entry::used);
            // Copies last drawn in the same frame go together, so that none is kept for the order in which they lie:
            // a screen that held more than the pictures off screen may, such as the menu under the team popup with
            // its flags, goes whole.
            held = 0;
            uint64_t keptFrom = _frame;
            for (size_t at = 0; at < off.size();) {
                const uint64_t used = off[at]->used;
                for (; at < off.size() && off[at]->used == used; ++at) {
                    held += off[at]->size;
                }
                if (held > kOffScreenPixels) {
                    break;
                }
                keptFrom = used;
            }
            DropIf([&](const Entry& entry) { return offScreen(entry) && entry.used < keptFrom; });
        }

        /// Frees the copies of what is gone, and those for which `letGo` holds.
        template <class Predicate>
        void DropIf(Predicate letGo) {
            for (size_t at = 0; at < _entries.size();) {
                const Entry& entry = *_entries[at];
                if (!entry.identity.expired() && !letGo(entry)) {
                    ++at;
                    continue;
                }
                _index.erase(entry.key);
                if (at + 1 != _entries.size()) {
                    _entries[at] = std::move(_entries.back());
                    _index[_entries[at]->key] = at;
                }
                _entries.pop_back();
            }
        }

        struct Entry {
            Entry(const void* key, std::weak_ptr<const void> identity) : key(key), identity(std::move(identity)) {}
            /// The resource's `Key`, which stays its own while `identity` lives.
            const void* key;
            std::weak_ptr<const void> identity;
            Copy copy;
            uint32_t version = 0;
            uint64_t used = 0;
            int64_t size = 0;
            bool remake = false;
            bool forPortrait = false;
            Scene scene = Scene::Never;
        };
        std::vector<std::unique_ptr<Entry>> _entries;
        /// Where each resource's entry is in `_entries`.
        std::unordered_map<const void*, size_t> _index;
        int64_t _uploads = 0;
        uint64_t _frame = 0;
    };

    struct MeshCopy {
        MeshBuffer buffer;
    };

    /// The layout through which every mesh's copy is drawn: the renderer keeps a few kilobytes for each layout, as
    /// much as many a mesh's vertices. The vertices are read from the first of its buffers, as DeviceVertex lays them
    /// out, and their hops from the second, as half floats.
    GlVertexArray _meshLayout;
    /// A hop of zero, read for every vertex of a mesh without hops, as most are.
    GlBuffer _noHops;
    Copies<MeshCopy> _meshes;
    struct TextureCopy {
        GlTexture texture;
        /// Made without its largest mipmap.
        bool halved = false;
        /// Made as its largest mipmap alone.
        bool alone = false;
    };

    Copies<TextureCopy> _textures;
    /// The pictures read from files whose halved copy a draw has found too small, by their `Key`.
    std::unordered_map<const void*, std::weak_ptr<const void>> _drawnLarge;
    /// The pictures that a draw has shown smaller than their largest mipmap alone could.
    std::unordered_map<const void*, std::weak_ptr<const void>> _drawnSmall;
    Copies<GlBuffer> _buffers;
    bool _drawingPortrait = false;
    bool _drawingScene = false;
    bool _drawingInterface = false;
    /// Whether the scene has drawn a picture in this frame.
    bool _sceneDrewAPicture = false;
};

/// A normal as the device reads it, in ten bits a coordinate: x in the lowest, then y and z.
uint32_t PackedNormal(const engine::Vec3& normal);

/// Makes the bound texture an empty one that can be drawn into.
void AllocateDrawnTexture(const glm::ivec2& size);

} // namespace quendrix::desktop
