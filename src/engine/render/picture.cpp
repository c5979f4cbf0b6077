#include "engine/render/picture.h"

#include <cstring>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

namespace quendrix::engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Takes over a surface that was just loaded, or throws for the null of a failed load.
Picture ToPicture(SDL_Surface* loaded, std::string_view name) {
    const Surface read(loaded, SDL_FreeSurface);
    if (!read) {
        throw std::runtime_error(fmt::format("Cannot read the picture {}: {}", name, SDL_GetError()));
    }
    // Converted straight into the picture's own pixels, in one pass and with no copy between: a large picture is read
    // in the frame that first shows it. A palette, or a colour that stands for clear, needs the conversion of a
    // surface, which reads them.
    Picture picture = Picture::Blank(read->w, read->h);
    if (read->format->palette != nullptr || SDL_HasColorKey(read.get()) == SDL_TRUE) {
        const Surface rgba(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
        if (!rgba) {
            throw std::runtime_error(fmt::format("Cannot read the picture {}: {}", name, SDL_GetError()));
        }
        for (int y = 0; y < picture.height; ++y) {
            std::memcpy(picture.Row(y), static_cast<const uint8_t*>(rgba->pixels) + ptrdiff_t{y} * rgba->pitch,
                        picture.RowBytes());
        }
    } else if (SDL_ConvertPixels(read->w, read->h, read->format->format, read->pixels, read->pitch,
                                 SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                                 static_cast<int>(picture.RowBytes())) != 0) {
        throw std::runtime_error(fmt::format("Cannot read the picture {}: {}", name, SDL_GetError()));
    }
    return picture;
}

} // namespace

Picture Picture::Blank(int width, int height, PixelFormat format) {
    Picture picture{width, height, format};
    picture.pixels.resize(picture.RowBytes() * height);
    return picture;
}

Picture Picture::ReadPng(const std::filesystem::path& file) {
    return ToPicture(IMG_Load(file.c_str()), file.string());
}

Picture Picture::DecodePng(std::string_view bytes) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    return ToPicture(source ? IMG_LoadPNG_RW(source.get()) : nullptr, "in memory");
}

void Picture::WritePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels and only reads them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32,
                                                             static_cast<int>(RowBytes()), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write the picture {}: {}", file.string(), SDL_GetError()));
    }
}

Color Picture::At(int x, int y) const {
    const uint8_t* pixel = Row(y) + static_cast<ptrdiff_t>(x) * static_cast<int>(format);
    const auto channel = [&](int index) { return static_cast<float>(pixel[index]) / 255; };
    return format == PixelFormat::Gray ? Color{channel(0), channel(0), channel(0), 1}
                                       : Color{channel(0), channel(1), channel(2), channel(3)};
}

} // namespace quendrix::engine
