#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/device_resource.h"
#include "engine/render/picture.h"

namespace quendrix::engine {

struct Field;
struct Portrait;

/// A picture that can be drawn. Texture coordinates run from (0, 0) at its top left to (1, 1) at its bottom right.
class Texture final : public DeviceResource {
public:
    /// The picture drawn from assets/pictures/<name>.svg, shared by all who ask. Null when there is none.
    static std::shared_ptr<Texture> Find(std::string_view name);

    explicit Texture(Picture picture);
    /// Reads only the size: the pixels are decoded when they are first drawn, and not kept.
    explicit Texture(std::filesystem::path pngFile);
    /// Has no pixels of its own: a camera draws into it.
    Texture(int width, int height);
    /// Has no pixels of its own: the portrait is drawn into it, once, when an interface first shows it.
    explicit Texture(std::shared_ptr<const Portrait> portrait);

    int Width() const { return _picture.width; }
    int Height() const { return _picture.height; }
    Vec2 Size() const { return {Width(), Height()}; }

    /// For a texture made from a Picture. Call it again for each change, so that the change is drawn.
    Picture& Edit();
    /// Has no pixels unless the texture was made from a Picture.
    const Picture& Pixels() const { return _picture; }
    /// Empty unless the texture was made from a file.
    const std::filesystem::path& File() const { return _file; }
    /// Null unless the texture was made from a portrait.
    const Portrait* Subject() const { return _portrait.get(); }

    /// Whether every pixel is known to be opaque, so that what the picture covers need not be drawn. The device that
    /// reads the pixels says so once it has them; an edit forgets it until then.
    bool Opaque() const { return _opaque; }
    void SetOpaque(bool opaque) const { _opaque = opaque; }

private:
    Picture _picture;
    std::filesystem::path _file;
    std::shared_ptr<const Portrait> _portrait;
    mutable bool _opaque = false;
};

/// By the picture's name.
void Decode(const Field& field, std::shared_ptr<Texture>& texture);

} // namespace quendrix::engine
