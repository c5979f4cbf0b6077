#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace quendrix::engine {

/// The value is the number of bytes in a pixel. Rgba is sRGB with straight alpha.
enum class PixelFormat : uint8_t { Gray = 1, Rgba = 4 };

/// Pixels in memory, tightly packed, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgba;
    std::vector<uint8_t> pixels;

    /// All zeroes.
    static Picture Blank(int width, int height, PixelFormat format = PixelFormat::Rgba);
    /// Gives Rgba. Throws when the file cannot be read.
    static Picture ReadPng(const std::filesystem::path& file);
    /// The same from the bytes of a PNG file.
    static Picture DecodePng(std::string_view bytes);
    /// For Rgba pictures. Throws when the file cannot be written.
    void WritePng(const std::filesystem::path& file) const;

    uint8_t* Row(int y) { return pixels.data() + RowBytes() * y; }
    const uint8_t* Row(int y) const { return pixels.data() + RowBytes() * y; }
    size_t RowBytes() const { return static_cast<size_t>(width) * static_cast<size_t>(format); }
    Color At(int x, int y) const;
};

} // namespace quendrix::engine
