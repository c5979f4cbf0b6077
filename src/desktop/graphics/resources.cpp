#include "desktop/graphics/resources.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>

#include "desktop/graphics/heap_blocks.h"
#include "desktop/graphics/program.h"

namespace quendrix::desktop {
namespace {

using engine::Picture;

/// A mesh's vertex as the device keeps it, in 24 bytes where a MeshVertex takes 56, since a match's meshes take
/// megabytes of the renderer's memory: the normal in ten bits a coordinate, the colour in eight bits a channel, as the
/// picture has it, and the place in the picture as half floats. Colours run from 0 to 1. Its hop, a height and a
/// phase, is kept apart, as half floats, and only for a mesh whose hops are not all zero: most meshes never jump.
struct DeviceVertex {
    engine::Vec3 position;
    uint32_t normal;
    std::array<_Float16, 2> uv;
    std::array<uint8_t, 4> color;
};
static_assert(sizeof(DeviceVertex) == 24);

using DeviceHop = std::array<_Float16, 2>;

uint8_t UnsignedByte(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255));
}

} // namespace

uint32_t PackedNormal(const engine::Vec3& normal) {
    uint32_t packed = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const auto value = static_cast<int32_t>(std::lround(std::clamp(normal[axis], -1.0F, 1.0F) * 511));
        packed |= (static_cast<uint32_t>(value) & 0x3FFU) << (10U * static_cast<uint32_t>(axis));
    }
    return packed;
}

namespace {

std::vector<DeviceVertex> ForDevice(std::span<const engine::MeshVertex> vertices) {
    std::vector<DeviceVertex> packed;
    packed.reserve(vertices.size());
    for (const engine::MeshVertex& vertex : vertices) {
        const engine::Color& color = vertex.color;
        packed.push_back(
            {.position = vertex.position,
             .normal = PackedNormal(vertex.normal),
             .uv = {static_cast<_Float16>(vertex.uv.x), static_cast<_Float16>(vertex.uv.y)},
             .color = {UnsignedByte(color.r), UnsignedByte(color.g), UnsignedByte(color.b), UnsignedByte(color.a)}});
    }
    return packed;
}

/// Empty if every hop is zero.
std::vector<DeviceHop> HopsOf(std::span<const engine::MeshVertex> vertices) {
    std::vector<DeviceHop> hops;
    for (size_t at = 0; at < vertices.size(); ++at) {
        const engine::Vec2 hop = vertices[at].hop;
        if (hop != engine::Vec2(0) && hops.empty()) {
            hops.resize(vertices.size(), DeviceHop{});
        }
        if (!hops.empty()) {
            hops[at] = {static_cast<_Float16>(hop.x), static_cast<_Float16>(hop.y)};
        }
    }
    return hops;
}

/// The bytes of each value of a type.
size_t SizeOf(GLenum type) {
    switch (type) {
        case GL_BYTE:
        case GL_UNSIGNED_BYTE: return 1;
        case GL_SHORT:
        case GL_UNSIGNED_SHORT:
        case GL_HALF_FLOAT: return 2;
        // Four values in one word.
        case GL_INT_2_10_10_10_REV: return 1;
        default: return 4;
    }
}

/// The library takes offsets into its buffers as pointers.
const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

void SetWrap(Wrap wrap) {
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void UseMipmaps() {
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void UploadGray(const Picture& picture) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, picture.width, picture.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

/// Where, along one axis of the larger level, the centre of a pixel of the smaller one falls: the first of the two
/// pixels that it lies between, and the weight of the second, in 256ths.
struct Tap {
    int first;
    int second;
    int weight;
};

std::vector<Tap> TapsAlong(int from, int to) {
    std::vector<Tap> taps;
    taps.reserve(static_cast<size_t>(to));
    for (int at = 0; at < to; ++at) {
        const double position = (at + 0.5) * from / to - 0.5;
        const double floor = std::floor(position);
        const int first = std::clamp(static_cast<int>(floor), 0, from - 1);
        const int weight = position < 0 ? 0 : static_cast<int>((position - floor) * 256);
        taps.push_back({first, std::min(first + 1, from - 1), weight});
    }
    return taps;
}

/// Between two bytes as a software device filters them, with the rounding that it has.
int Between(int from, int to, int weight) {
    return from + (((to - from) * weight + 128) >> 8); // NOLINT(hicpp-signed-bitwise)
}

/// The next level down of a picture's mipmaps, each pixel filtered from the four around its centre, as the device
/// would make it.
Picture NextLevel(const Picture& picture) {
    Picture level = Picture::Blank(std::max(1, picture.width / 2), std::max(1, picture.height / 2));
    const std::vector<Tap> across = TapsAlong(picture.width, level.width);
    const std::vector<Tap> down = TapsAlong(picture.height, level.height);
    for (int y = 0; y < level.height; ++y) {
        const uint8_t* above = picture.Row(down[y].first);
        const uint8_t* below = picture.Row(down[y].second);
        uint8_t* row = level.Row(y);
        for (int x = 0; x < level.width; ++x) {
            const Tap& tap = across[x];
            const auto left = static_cast<size_t>(tap.first) * 4;
            const auto right = static_cast<size_t>(tap.second) * 4;
            for (size_t channel = 0; channel < 4; ++channel) {
                const int top = Between(above[left + channel], above[right + channel], tap.weight);
                const int bottom = Between(below[left + channel], below[right + channel], tap.weight);
                row[static_cast<size_t>(x) * 4 + channel] = static_cast<uint8_t>(Between(top, bottom, down[y].weight));
            }
        }
    }
    return level;
}

/// How a picture read from a file is copied to the device.
enum class Levels { Every, Halved, LargestAlone };

/// The mipmaps are made here rather than by the device: a software device makes them by drawing, and compiles a
/// shader for each new kind of size that it meets, which stalls the frame that first shows such a picture. Says
/// whether every pixel is opaque.
bool UploadColors(Picture picture, Levels levels = Levels::Every) {
    bool opaque = true;
    // Otherwise the colour of clear pixels would bleed into the edges when the picture is filtered.
    for (size_t at = 0; at < picture.pixels.size(); at += 4) {
        // An opaque pixel stays as it is, which most of a large picture's are.
        if (picture.pixels[at + 3] == 255) {
            continue;
        }
        opaque = false;
        for (size_t channel = at; channel < at + 3; ++channel) {
            picture.pixels[channel] = (picture.pixels[channel] * picture.pixels[at + 3] + 127) / 255;
        }
    }
    if (levels == Levels::LargestAlone) {
        // Filtered without mipmaps before it is sent, so that the device makes room for the one level alone.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     picture.pixels.data());
        return opaque;
    }
    const bool halved = levels == Levels::Halved;
    for (GLint level = halved && (picture.width > 1 || picture.height > 1) ? -1 : 0;; ++level) {
        if (level >= 0) {
            glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         picture.pixels.data());
        }
        if (picture.width == 1 && picture.height == 1) {
            break;
        }
        picture = NextLevel(picture);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    return opaque;
}

void Upload(const engine::Texture& texture, Levels levels) {
    const Picture& picture = texture.Pixels();
    bool opaque = false;
    if (!texture.File().empty()) {
        const OneOffBlocksMapped oneOff;
        opaque = UploadColors(Picture::ReadPng(texture.File()), levels);
    } else if (picture.pixels.empty()) {
        AllocateDrawnTexture({picture.width, picture.height});
    } else if (picture.format == engine::PixelFormat::Gray) {
        UploadGray(picture);
    } else {
        opaque = UploadColors(picture);
    }
    texture.SetOpaque(opaque);
}

} // namespace

TriangleBuffer::TriangleBuffer(std::initializer_list<int> attributes) {
    std::vector<VertexAttribute> floats;
    for (const int count : attributes) {
        floats.push_back({count});
    }
    Lay(floats);
}

TriangleBuffer::TriangleBuffer(std::initializer_list<VertexAttribute> attributes) {
    Lay(attributes);
}

void TriangleBuffer::Lay(std::span<const VertexAttribute> attributes) {
    _stride = 0;
    for (const VertexAttribute& attribute : attributes) {
        _stride += attribute.count * SizeOf(attribute.type);
    }
    glBindVertexArray(*_layout);
    glBindBuffer(GL_ARRAY_BUFFER, *_vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, *_indices);
    const auto stride = static_cast<GLsizei>(_stride);
    GLuint location = 0;
    size_t offset = 0;
    for (const VertexAttribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.count, attribute.type, attribute.normalized ? GL_TRUE : GL_FALSE,
                              stride, Offset(offset));
        offset += attribute.count * SizeOf(attribute.type);
    }
}

void TriangleBuffer::Fill(std::span<const std::byte> vertices, std::span<const uint32_t> indices,
                          std::span<const uint32_t> starts) {
    glBindVertexArray(*_layout);
    glBindBuffer(GL_ARRAY_BUFFER, *_vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_STATIC_DRAW);
    _short = vertices.size() / _stride <= std::numeric_limits<uint16_t>::max() + size_t{1};
    // The renderer shades a draw's vertices as one block only if the draw ends before its buffer of indices does, so
    // one more index follows the last, and is never drawn.
    if (_short) {
        std::vector<uint16_t> shortIndices(indices.size() + 1);
        std::ranges::transform(indices, shortIndices.begin(),
                               [](uint32_t index) { return static_cast<uint16_t>(index); });
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(shortIndices))), shortIndices.data(),
                     GL_STATIC_DRAW);
    } else {
        const auto bytes = std::ssize(std::as_bytes(indices));
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, bytes + GLsizeiptr{sizeof(uint32_t)}, nullptr, GL_STATIC_DRAW);
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, bytes, indices.data());
    }
    _spans = VertexSpans(indices, starts);
}

void TriangleBuffer::Draw(uint32_t firstIndex, uint32_t indexCount) const {
    if (indexCount == 0) {
        return;
    }
    glBindVertexArray(*_layout);
    const VertexSpan span = _spans.Of(firstIndex, indexCount);
    glDrawRangeElements(GL_TRIANGLES, span.lowest, span.highest, static_cast<GLsizei>(indexCount),
                        _short ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                        Offset(firstIndex * (_short ? sizeof(uint16_t) : sizeof(uint32_t))));
}

void MeshBuffer::Fill(std::span<const engine::MeshVertex> vertices, std::span<const uint32_t> indices,
                      std::span<const uint32_t> starts) {
    const std::vector<DeviceVertex> packed = ForDevice(vertices);
    const std::vector<DeviceHop> hops = HopsOf(vertices);
    _short = vertices.size() <= std::numeric_limits<uint16_t>::max() + size_t{1};
    const size_t indexSize = _short ? sizeof(uint16_t) : sizeof(uint32_t);
    const size_t vertexBytes = packed.size() * sizeof(DeviceVertex);
    const size_t hopBytes = hops.size() * sizeof(DeviceHop);
    _hopsAt = hops.empty() ? std::nullopt : std::optional(vertexBytes);
    _indicesAt = vertexBytes + hopBytes;
    // The renderer shades a draw's vertices as one block only if the draw ends before its buffer does, so one more
    // index follows the last, and is never drawn.
    const size_t bytes = _indicesAt + (indices.size() + 1) * indexSize;
    glBindBuffer(GL_ARRAY_BUFFER, *_buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_STATIC_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), packed.data());
    if (!hops.empty()) {
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(vertexBytes), static_cast<GLsizeiptr>(hopBytes),
                        hops.data());
    }
    if (_short) {
        std::vector<uint16_t> shortIndices(indices.size());
        std::ranges::transform(indices, shortIndices.begin(),
                               [](uint32_t index) { return static_cast<uint16_t>(index); });
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(_indicesAt),
                        std::ssize(std::as_bytes(std::span(shortIndices))), shortIndices.data());
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(_indicesAt), std::ssize(std::as_bytes(indices)),
                        indices.data());
    }
    _spans = VertexSpans(indices, starts);
}

void MeshBuffer::Bind(GLuint noHops) const {
    glBindVertexBuffer(0, *_buffer, 0, sizeof(DeviceVertex));
    if (_hopsAt) {
        glBindVertexBuffer(1, *_buffer, static_cast<GLintptr>(*_hopsAt), sizeof(DeviceHop));
    } else {
        glBindVertexBuffer(1, noHops, 0, 0);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, *_buffer);
}

void MeshBuffer::Draw(uint32_t firstIndex, uint32_t indexCount) const {
    if (indexCount == 0) {
        return;
    }
    const VertexSpan span = _spans.Of(firstIndex, indexCount);
    glDrawRangeElements(GL_TRIANGLES, span.lowest, span.highest, static_cast<GLsizei>(indexCount),
                        _short ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                        Offset(_indicesAt + firstIndex * (_short ? sizeof(uint16_t) : sizeof(uint32_t))));
}

Resources::Resources() {
    glBindVertexArray(*_meshLayout);
    glVertexAttribFormat(0, 3, GL_FLOAT, GL_FALSE, offsetof(DeviceVertex, position));
    glVertexAttribFormat(1, 4, GL_INT_2_10_10_10_REV, GL_TRUE, offsetof(DeviceVertex, normal));
    glVertexAttribFormat(2, 2, GL_HALF_FLOAT, GL_FALSE, offsetof(DeviceVertex, uv));
    glVertexAttribFormat(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(DeviceVertex, color));
    glVertexAttribFormat(4, 2, GL_HALF_FLOAT, GL_FALSE, 0);
    for (GLuint location = 0; location <= 4; ++location) {
        glVertexAttribBinding(location, location == 4 ? 1 : 0);
        glEnableVertexAttribArray(location);
    }
    glBindVertexArray(0);
    constexpr DeviceHop kNoHop{};
    glBindBuffer(GL_ARRAY_BUFFER, *_noHops);
    glBufferData(GL_ARRAY_BUFFER, sizeof(kNoHop), kNoHop.data(), GL_STATIC_DRAW);
}

void Resources::Draw(const engine::Mesh& mesh, std::span<const engine::IndexRange> ranges) {
    const auto upload = [&](MeshCopy& copy) {
        const engine::Geometry& geometry = mesh.Shape();
        std::vector<uint32_t> starts;
        starts.reserve(mesh.Pieces().size());
        for (const engine::MeshPiece& piece : mesh.Pieces()) {
            starts.push_back(piece.firstIndex);
        }
        copy.buffer.Fill(geometry.vertices, geometry.indices, starts);
        mesh.Uploaded();
    };
    const MeshBuffer& buffer = _meshes.Of(mesh, upload).buffer;
    glBindVertexArray(*_meshLayout);
    buffer.Bind(*_noHops);
    for (const engine::IndexRange& range : ranges) {
        buffer.Draw(range.first, range.count);
    }
}

void Resources::Bind(const engine::Texture& texture, Wrap wrap, int unit, float texelsPerPixel,
                     float mostTexelsPerPixel) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, NameOf(texture, texelsPerPixel, mostTexelsPerPixel));
    SetWrap(wrap);
    glActiveTexture(GL_TEXTURE0);
}

GLuint Resources::NameOf(const engine::Texture& texture, float texelsPerPixel, float mostTexelsPerPixel) {
    // Once a picture has been drawn larger than its halved copy, or smaller than its largest mipmap alone, a copy of
    // it is made whole, with every mipmap: an interface that grows its pictures as they come on screen would otherwise
    // have them read again at each size.
    const auto seen = [&](const std::unordered_map<const void*, std::weak_ptr<const void>>& drawn) {
        const auto found = drawn.find(texture.Key());
        return found != drawn.end() && !found->second.expired();
    };
    const bool fromFile = !texture.File().empty();
    const bool whole = seen(_drawnLarge) || seen(_drawnSmall);
    bool halved = fromFile && texelsPerPixel >= kHalvedFrom && !whole;
    const auto powerOfTwo = [](int side) { return std::has_single_bit(static_cast<unsigned>(side)); };
    const bool large = static_cast<int64_t>(texture.Width()) * texture.Height() >= kLargestAloneFrom &&
                       powerOfTwo(texture.Width()) == powerOfTwo(texture.Height());
    bool alone = fromFile && large && texelsPerPixel > 0 && mostTexelsPerPixel > 0 &&
                 mostTexelsPerPixel <= kLargestAloneUpTo && !whole;
    const bool remake = fromFile || texture.Subject() != nullptr;
    const bool forScene = _drawingScene && !_drawingPortrait;
    _sceneDrewAPicture = _sceneDrewAPicture || forScene;
    if (remake && _drawingInterface && !_sceneDrewAPicture && !_textures.Has(texture)) {
        _textures.DropTheScenes();
    }
    return *_textures
                .Of(
                    texture,
                    [&](TextureCopy& copy) {
                        glBindTexture(GL_TEXTURE_2D, *copy.texture);
                        Upload(texture, halved ? Levels::Halved : alone ? Levels::LargestAlone : Levels::Every);
                        copy.halved = halved;
                        copy.alone = alone;
                    },
                    remake, static_cast<int64_t>(texture.Width()) * texture.Height(),
                    _drawingPortrait ? Use::Portrait
                    : forScene       ? Use::Scene
                                     : Use::Other,
                    [&](const TextureCopy& copy) {
                        if ((!copy.halved || halved) && (!copy.alone || alone)) {
                            return false;
                        }
                        (copy.halved ? _drawnLarge : _drawnSmall).insert_or_assign(texture.Key(), texture.Identity());
                        halved = alone = false;
                        return true;
                    })
                .texture;
}

void Resources::MakeMipmaps(const engine::Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, NameOf(texture));
    UseMipmaps();
}

GLuint Resources::NameOf(const engine::ComputeBuffer& buffer) {
    return *_buffers.Of(buffer, [&](const GlBuffer& copy) {
        glBindBuffer(GL_SHADER_STORAGE_BUFFER, *copy);
        glBufferData(GL_SHADER_STORAGE_BUFFER, std::ssize(buffer.Bytes()), buffer.Bytes().data(), GL_DYNAMIC_DRAW);
    });
}

void Resources::Apply(const engine::ShaderInputs& inputs, Program& program) {
    for (const auto& input : inputs) {
        std::visit(
            [&]<class T>(const T& value) {
                if constexpr (std::is_same_v<T, std::shared_ptr<engine::ComputeBuffer>>) {
                    program.SetStorage(input.first, value ? NameOf(*value) : 0);
                } else {
                    program.Set(input.first, value);
                }
            },
            input.second);
    }
}

void Resources::Sweep() {
    _sceneDrewAPicture = false;
    _meshes.Sweep();
    _textures.Sweep();
    _buffers.Sweep();
}

void AllocateDrawnTexture(const glm::ivec2& size) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    SetWrap(Wrap::Clamp);
}

} // namespace quendrix::desktop
