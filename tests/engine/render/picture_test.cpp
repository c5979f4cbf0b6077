#include "engine/render/picture.h"

#include <array>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

namespace quendrix::engine {
namespace {

uint32_t Crc(std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFFU;
    for (const char byte : bytes) {
        crc ^= static_cast<uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1U) ^ (0xEDB88320U & (0U - (crc & 1U)));
        }
    }
    return ~crc;
}

void BigEndian(std::string& into, uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) {
        into.push_back(static_cast<char>((value >> static_cast<uint32_t>(shift)) & 0xFFU));
    }
}

void Chunk(std::string& png, std::string_view type, std::string_view data) {
    BigEndian(png, static_cast<uint32_t>(data.size()));
    const std::string typed = std::string(type) + std::string(data);
    png += typed;
    BigEndian(png, Crc(typed));
}

/// A file of three colours a pixel, one row wide, whose transparency chunk names one colour as clear, in deflate's
/// stored blocks so that nothing need be compressed.
std::string KeyedRgbPng(const std::vector<std::array<uint8_t, 3>>& row, const std::array<uint8_t, 3>& clear) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    BigEndian(header, static_cast<uint32_t>(row.size()));
    BigEndian(header, 1);
    header += std::string("\x08\x02\x00\x00\x00", 5);
    Chunk(png, "IHDR", header);
    std::string key;
    for (const uint8_t channel : clear) {
        key += {'\0', static_cast<char>(channel)};
    }
    Chunk(png, "tRNS", key);
    std::string raw(1, '\0');
    for (const auto& pixel : row) {
        raw.append(pixel.begin(), pixel.end());
    }
    uint32_t a = 1;
    uint32_t b = 0;
    for (const char byte : raw) {
        a = (a + static_cast<uint8_t>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    std::string deflated("\x78\x01\x01", 3);
    const auto length = static_cast<uint16_t>(raw.size());
    deflated += {static_cast<char>(length & 0xFFU), static_cast<char>(length >> 8U), static_cast<char>(~length & 0xFFU),
                 static_cast<char>((~length >> 8U) & 0xFFU)};
    deflated += raw;
    BigEndian(deflated, b << 16U | a);
    Chunk(png, "IDAT", deflated);
    Chunk(png, "IEND", "");
    return png;
}

TEST(PictureTest, AColourThatAFileNamesClearIsReadClear) {
    const Picture read = Picture::DecodePng(KeyedRgbPng({{200, 10, 20}, {0, 0, 255}, {0, 0, 254}}, {0, 0, 255}));
    ASSERT_EQ(read.width, 3);
    ASSERT_EQ(read.height, 1);
    EXPECT_EQ(read.Row(0)[0], 200);
    EXPECT_EQ(read.Row(0)[3], 255);
    EXPECT_EQ(read.Row(0)[7], 0);
    EXPECT_EQ(read.Row(0)[10], 254);
    EXPECT_EQ(read.Row(0)[11], 255);
}

} // namespace
} // namespace quendrix::engine
