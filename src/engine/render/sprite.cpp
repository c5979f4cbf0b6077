/*
 * Turns picture paths and portraits into shared sprites. Find caches by path and joins a texture
 * with the border read from its drawing, Load turns a missing picture into an error, and Decode
 * chooses between a named picture and a portrait written in place.
 */
#include "engine/render/sprite.h"

#include <sstream>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/render/portrait.h"

namespace quendrix::engine {
namespace {

struct LoadedSprites {
    std::map<std::string, SpritePtr, std::less<>> byPath;
    std::map<const DataNode*, SpritePtr> portraits;
};

SpriteBorder ReadBorder(const std::string& drawing) {
    constexpr std::string_view kAttribute = "data-border=\"";
    const std::string svg = Assets::Exists(drawing) ? Assets::Text(drawing) : "";
    const size_t at = svg.find(kAttribute);
    if (at == std::string::npos) {
        return {};
    }
    std::istringstream text(svg.substr(at + kAttribute.size()));
    std::vector<float> widths;
    // Stops at the first text that is not a number, normally the closing quote.
    for (float width = 0; text >> width;) {
        widths.push_back(width);
    }
    if (widths.size() != 1 && widths.size() != 4) {
        throw AssetError(fmt::format("{}: data-border takes one width or four", drawing));
    }
    // A single width is repeated for all four edges: 24 becomes 24, 24, 24, 24. The check above
    // ensures that there is a front element.
    widths.resize(4, widths.front());
    return {widths[0], widths[1], widths[2], widths[3]};
}

} // namespace

SpritePtr Sprite::Find(std::string_view path) {
    auto& loaded = State<LoadedSprites>().byPath;
    if (const auto found = loaded.find(path); found != loaded.end()) {
        return found->second;
    }
    const std::shared_ptr<Texture> picture = Texture::Find(path);
    // A miss is not cached, so the next call looks again.
    if (!picture) {
        return nullptr;
    }
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path as
    // the name.
    Sprite sprite{std::string(path.substr(path.rfind('/') + 1)), picture,
                  ReadBorder(fmt::format("pictures/{}.svg", path))};
    return loaded.emplace(path, std::make_shared<Sprite>(std::move(sprite))).first->second;
}

SpritePtr Sprite::Load(std::string_view path) {
    SpritePtr sprite = Find(path);
    if (!sprite) {
        throw AssetError(fmt::format("pictures/{}.svg: there is no such picture", path));
    }
    return sprite;
}

SpritePtr Sprite::Of(Portrait portrait) {
    return std::make_shared<Sprite>(
        Sprite{.texture = std::make_shared<Texture>(std::make_shared<const Portrait>(std::move(portrait)))});
}

Vec2 Sprite::Size() const {
    return texture->Size();
}

void Decode(const Field& field, SpritePtr& sprite) {
    if (field.IsMap()) {
        // Keyed by the node's address, so decoding the same node again gives the same sprite.
        SpritePtr& shared = State<LoadedSprites>().portraits[field.node];
        if (!shared) {
            shared = Sprite::Of(field.As<Portrait>());
        }
        sprite = shared;
        return;
    }
    sprite = field.As<std::shared_ptr<Texture>>() ? Sprite::Load(field.Text()) : nullptr;
}

} // namespace quendrix::engine
