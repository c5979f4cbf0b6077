/*
 * Makes textures from pictures, PNG files, bare sizes and portraits, and shares those found by
 * name. For a file only the header is read, which gives the size at once and leaves the pixels on
 * disk.
 */
#include "engine/render/texture.h"

#include <array>
#include <fstream>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/render/portrait.h"

namespace quendrix::engine {
namespace {

struct LoadedTextures {
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> byName;
};

Picture SizeOfPng(const std::filesystem::path& file) {
    constexpr int kWidthAt = 16;
    // The first 24 bytes of a PNG hold its signature, then the width at byte 16 and the height at
    // byte 20.
    std::array<char, kWidthAt + 8> header{};
    if (!std::ifstream(file, std::ios::binary).read(header.data(), header.size()) ||
        std::string_view(&header[1], 3) != "PNG") {
        throw AssetError(fmt::format("{}: not a PNG picture", file.string()));
    }
    const auto number = [&](int at) {
        // Numbers are big-endian, and the low two of four bytes are read: 0, 0, 4, 0 gives 4 * 256
        // + 0 = 1024. The cast keeps bytes above 127 from turning negative where char is signed.
        return static_cast<uint8_t>(header[at + 2]) * 256 + static_cast<uint8_t>(header[at + 3]);
    };
    return {number(kWidthAt), number(kWidthAt + 4)};
}

} // namespace

std::shared_ptr<Texture> Texture::Find(std::string_view name) {
    auto& loaded = State<LoadedTextures>().byName;
    if (const auto found = loaded.find(name); found != loaded.end()) {
        return found->second;
    }
    const auto file = Assets::Locate(fmt::format("pictures/{}.png", name));
    return file ? loaded.emplace(name, std::make_shared<Texture>(*file)).first->second : nullptr;
}

Texture::Texture(Picture picture) : _picture(std::move(picture)) {}

// _picture is declared before _file, so the size is read before the path is moved from.
Texture::Texture(std::filesystem::path pngFile) : _picture(SizeOfPng(pngFile)), _file(std::move(pngFile)) {}

Texture::Texture(int width, int height) : _picture{width, height} {}

Texture::Texture(std::shared_ptr<const Portrait> portrait)
    : _picture{portrait->size, portrait->size}, _portrait(std::move(portrait)) {}

Picture& Texture::Edit() {
    MarkChanged();
    _opaque = false;
    return _picture;
}

void Decode(const Field& field, std::shared_ptr<Texture>& texture) {
    texture = field.IsNull() ? nullptr : Texture::Find(field.Text());
    if (!texture && !field.IsNull()) {
        field.Fail(fmt::format("there is no picture '{}'", field.Text()));
    }
}

} // namespace quendrix::engine
