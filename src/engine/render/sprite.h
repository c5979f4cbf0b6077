#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace quendrix::engine {

class Texture;
struct Field;
struct Portrait;

/// The widths, in pixels, of the edges that keep their size when a sliced sprite is stretched.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A whole picture, as images show it. One pixel is one canvas unit.
///
/// Every assets/pictures/<name>.svg is the sprite <name>. To slice it, give its <svg> element the attribute
/// data-border="24" or data-border="left bottom right top".
struct Sprite {
    /// The last part of its path: "coin" for "icons/coin".
    std::string name;
    std::shared_ptr<Texture> texture;
    SpriteBorder border;

    /// Shared by all who ask, so sprites compare by address. Null when there is no such picture.
    static std::shared_ptr<const Sprite> Find(std::string_view path);
    /// Like Find, but throws when there is none.
    static std::shared_ptr<const Sprite> Load(std::string_view path);
    /// A new sprite each time.
    static std::shared_ptr<const Sprite> Of(Portrait portrait);

    Vec2 Size() const;
};

using SpritePtr = std::shared_ptr<const Sprite>;

/// By the picture's path, or a `Portrait` written in place.
void Decode(const Field& field, SpritePtr& sprite);

} // namespace quendrix::engine
