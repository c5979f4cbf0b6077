/*
 * Builds small PNG files by hand and takes others apart to check how pictures are decoded, written
 * and repacked. KeyedRgbPng assembles a complete file out of Chunk, BigEndian and Crc for the
 * decoder to read. RowFilters goes the other way: it walks the chunks, inflates the joined pixel
 * data with zlib and returns the filter byte that leads each row. The tests compare those filters
 * and the decoded pixels, before and after the command in QUENDRIX_REPACK_PICTURE has run on a
 * file in a temporary folder.
 */
#include "engine/render/picture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include "support/test_paths.h"

namespace quendrix::engine {
namespace {

// The CRC-32 that PNG asks for, worked out bit by bit from the lowest bit up, with the register
// starting as all ones and inverted at the end.
uint32_t Crc(std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFFU;
    for (const char byte : bytes) {
        crc ^= static_cast<uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            // The subtraction gives all ones when the lowest bit is set and zero when it is not,
            // so the polynomial is mixed in without a branch.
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

// The length counts the data alone, while the checksum covers the type as well: an empty IEND has
// length 0 and the checksum of its four letters.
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
    // Eight bits a channel, colour type 2 for plain RGB, and zeros for compression, filtering and
    // interlacing. The count of 5 is needed because the literal would otherwise end at its first
    // zero byte.
    header += std::string("\x08\x02\x00\x00\x00", 5);
    Chunk(png, "IHDR", header);
    std::string key;
    for (const uint8_t channel : clear) {
        // The chunk holds 16 bits a channel, high byte first, even for 8-bit pixels, so 255 is
        // written as 0 and 255.
        key += {'\0', static_cast<char>(channel)};
    }
    Chunk(png, "tRNS", key);
    // The filter byte of the only row; zero means that its bytes are stored as they are.
    std::string raw(1, '\0');
    for (const auto& pixel : row) {
        raw.append(pixel.begin(), pixel.end());
    }
    // Adler-32 over the bytes before deflating, which zlib checks after inflating: a sums the
    // bytes from 1, and b sums each value that a takes.
    uint32_t a = 1;
    uint32_t b = 0;
    for (const char byte : raw) {
        a = (a + static_cast<uint8_t>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    // Two bytes of zlib header, then a byte that marks the block as both the last one and stored.
    std::string deflated("\x78\x01\x01", 3);
    // A stored block gives its length in 16 bits, low byte first, followed by the complement.
    // Three pixels make 1 + 3 * 3 = 10 bytes; a row must stay below 65536 bytes in all.
    const auto length = static_cast<uint16_t>(raw.size());
    deflated += {static_cast<char>(length & 0xFFU), static_cast<char>(length >> 8U), static_cast<char>(~length & 0xFFU),
                 static_cast<char>((~length >> 8U) & 0xFFU)};
    deflated += raw;
    BigEndian(deflated, b << 16U | a);
    Chunk(png, "IDAT", deflated);
    Chunk(png, "IEND", "");
    return png;
}

// Pixels are read four bytes each, so 3, 7 and 11 are the alphas of the three pixels. The last
// differs from the clear colour by one in blue and must stay opaque, which shows that the match is
// exact.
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

// The caller makes sure that four bytes follow the position, as nothing is checked here.
uint32_t ReadBigEndian(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (size_t index = at; index < at + 4; ++index) {
        value = value << 8U | static_cast<uint8_t>(bytes[index]);
    }
    return value;
}

/// The filter that each row of an 8-bit PNG file that is not interlaced names, read from its inflated data.
std::vector<int> RowFilters(const std::string& png) {
    constexpr size_t kSignature = 8;
    std::string data;
    uint32_t width = 0;
    uint32_t height = 0;
    size_t channels = 0;
    for (size_t at = kSignature; at + 8 <= png.size();) {
        const uint32_t length = ReadBigEndian(png, at);
        const std::string_view type(png.data() + at + 4, 4);
        if (type == "IHDR") {
            width = ReadBigEndian(png, at + 8);
            height = ReadBigEndian(png, at + 12);
            EXPECT_EQ(png[at + 16], 8) << "bits a channel";
            EXPECT_EQ(png[at + 20], 0) << "interlaced";
            // Indexed by the file's colour type: 2 gives three channels and 6 gives four. Types 1
            // and 5 do not exist and give 0, and a type above 6 throws.
            channels = std::array<size_t, 7>{1, 0, 3, 1, 2, 0, 4}.at(static_cast<uint8_t>(png[at + 17]));
        } else if (type == "IDAT") {
            // The pixel data may be split over several chunks that form one zlib stream, so they
            // are joined before inflating.
            data.append(png, at + 8, length);
        }
        // Length, type and checksum take four bytes each around the data. Widening the length
        // first keeps the sum from wrapping at 32 bits.
        at += 12 + size_t{length};
    }
    const size_t rowBytes = 1 + width * channels;
    std::string raw(rowBytes * height, '\0');
    // Goes in as the room available and comes back as the bytes written, so a stream that inflates
    // well but is too short is caught by the comparison below.
    auto rawSize = static_cast<uLongf>(raw.size());
    if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &rawSize, reinterpret_cast<const Bytef*>(data.data()),
                   static_cast<uLong>(data.size())) != Z_OK ||
        rawSize != raw.size()) {
        ADD_FAILURE() << "the pixels do not inflate to " << height << " rows of " << rowBytes << " bytes";
        return {};
    }
    std::vector<int> filters;
    for (size_t row = 0; row < height; ++row) {
        filters.push_back(raw[row * rowBytes]);
    }
    return filters;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// Undoing the filters that the converter of drawings picks costs more than inflating the rows: the frame that first
// shows a large picture, such as the result's backdrop, waits for it.
TEST(PictureTest, EveryPictureThatTheBuildDrewIsStoredWithItsRowsUnfiltered) {
    int pictures = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(support::BuildDirectory() / "generated/pictures")) {
        if (entry.path().extension() != ".png") {
            continue;
        }
        ++pictures;
        const std::vector<int> filters = RowFilters(ReadFile(entry.path()));
        // An empty list has no filtered rows and would pass the next check, so it has to be
        // refused first.
        ASSERT_FALSE(filters.empty()) << entry.path();
        ASSERT_EQ(std::ranges::count(filters, 0), std::ssize(filters)) << entry.path();
    }
    // Without a lower bound, a folder with few or no pictures would let the loop pass without
    // proving much.
    EXPECT_GT(pictures, 400);
}

TEST(PictureTest, StoringAPictureAgainKeepsItsPixelsAndTheColourThatItNamesClear) {
    const support::TemporaryDirectory folder;
    // Written with the filters that the library guesses best, which for gradients are not none.
    Picture gradient = Picture::Blank(61, 37);
    for (int y = 0; y < gradient.height; ++y) {
        for (int x = 0; x < gradient.width; ++x) {
            uint8_t* pixel = gradient.Row(y) + ptrdiff_t{x} * 4;
            pixel[0] = static_cast<uint8_t>(x * 4);
            pixel[1] = static_cast<uint8_t>(y * 7);
            pixel[2] = static_cast<uint8_t>(x * y);
            // Alpha mixes opaque columns with translucent ones between 40 in the top row and 40 +
            // 36 * 5 = 220 in the bottom one.
            pixel[3] = static_cast<uint8_t>(x % 3 == 0 ? 255 : 40 + y * 5);
        }
    }
    gradient.WritePng(folder.Path() / "gradient.png");
    // The repacking below proves something only if at least one row is filtered to begin with.
    ASSERT_LT(std::ranges::count(RowFilters(ReadFile(folder.Path() / "gradient.png")), 0), gradient.height);
    std::ofstream(folder.Path() / "keyed.png", std::ios::binary)
        << KeyedRgbPng({{200, 10, 20}, {0, 0, 255}, {0, 0, 254}}, {0, 0, 255});

    for (const char* name : {"gradient.png", "keyed.png"}) {
        const std::filesystem::path file = folder.Path() / name;
        const Picture before = Picture::ReadPng(file);
        ASSERT_EQ(std::system(fmt::format("'{}' '{}'", QUENDRIX_REPACK_PICTURE, file.string()).c_str()), 0) << name;
        const Picture after = Picture::ReadPng(file);
        EXPECT_EQ(after.width, before.width) << name;
        EXPECT_EQ(after.height, before.height) << name;
        EXPECT_EQ(after.pixels, before.pixels) << name;
        const std::vector<int> filters = RowFilters(ReadFile(file));
        EXPECT_EQ(std::ranges::count(filters, 0), before.height) << name;
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".part")) << name;
    }
    // The colour that the file names clear is still read clear.
    EXPECT_EQ(Picture::ReadPng(folder.Path() / "keyed.png").Row(0)[7], 0);
}

TEST(PictureTest, AFileThatIsNotAPictureIsLeftAsItIsAndTheRepackingFails) {
    const support::TemporaryDirectory folder;
    const std::filesystem::path file = folder.Path() / "broken.png";
    // The signature is right and what follows is not, so looking at the first eight bytes would
    // not be enough to refuse it.
    const std::string broken = std::string("\x89PNG\r\n\x1a\n", 8) + "not a picture";
    std::ofstream(file, std::ios::binary) << broken;
    EXPECT_NE(std::system(fmt::format("'{}' '{}' 2>/dev/null", QUENDRIX_REPACK_PICTURE, file.string()).c_str()), 0);
    EXPECT_EQ(ReadFile(file), broken);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
}

} // namespace
} // namespace quendrix::engine
