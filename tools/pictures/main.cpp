// Stores PNG files again with every row unfiltered and deflated at the best compression, keeping their pixels.
//
// The drawings come from their converter with each row filtered by whichever predictor it guesses best, mostly the
// one that looks at three neighbours. Undoing that costs more than inflating: the result's backdrop of 540 x 960 took
// 7 to 12 ms to read in the frame that first shows it, and 3 to 4 with its rows unfiltered. Flat colours and smooth
// gradients then deflate as well or better, so the files come out smaller too.

#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <png.h>

namespace {

/// The pixels of a file and the chunks that say what they are.
struct Image {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int bitDepth = 0;
    int colorType = 0;
    std::vector<png_color> palette;
    std::vector<png_byte> clearIndices;
    png_color_16 clearColor{};
    bool hasClearColor = false;
    std::vector<png_byte> pixels;
    size_t rowBytes = 0;
    std::vector<png_bytep> rows;
};

/// Holds what libpng made for reading or writing one file.
struct Codec {
    png_structp png = nullptr;
    png_infop info = nullptr;
    bool writing = false;
    ~Codec() {
        if (writing) {
            png_destroy_write_struct(&png, &info);
        } else {
            png_destroy_read_struct(&png, &info, nullptr);
        }
    }
};

/// Returns false with libpng's complaint printed. No object of this frame needs its destructor run past `setjmp`.
bool Read(FILE* file, Codec& codec, Image& image) {
    codec.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    codec.info = codec.png != nullptr ? png_create_info_struct(codec.png) : nullptr;
    if (codec.info == nullptr) {
        return false;
    }
    if (setjmp(png_jmpbuf(codec.png)) != 0) { // NOLINT(cert-err52-cpp): libpng reports its faults so
        return false;
    }
    png_init_io(codec.png, file);
    png_read_info(codec.png, codec.info);
    int interlace = 0;
    png_get_IHDR(codec.png, codec.info, &image.width, &image.height, &image.bitDepth, &image.colorType, &interlace,
                 nullptr, nullptr);
    png_colorp palette = nullptr;
    int colors = 0;
    if (png_get_PLTE(codec.png, codec.info, &palette, &colors) != 0) {
        image.palette.assign(palette, palette + colors);
    }
    png_bytep indices = nullptr;
    int clear = 0;
    png_color_16p color = nullptr;
    if (png_get_tRNS(codec.png, codec.info, &indices, &clear, &color) != 0) {
        if (image.colorType == PNG_COLOR_TYPE_PALETTE) {
            image.clearIndices.assign(indices, indices + clear);
        } else {
            image.clearColor = *color;
            image.hasClearColor = true;
        }
    }
    png_set_interlace_handling(codec.png);
    png_read_update_info(codec.png, codec.info);
    image.rowBytes = png_get_rowbytes(codec.png, codec.info);
    image.pixels.resize(image.rowBytes * image.height);
    image.rows.resize(image.height);
    for (png_uint_32 y = 0; y < image.height; ++y) {
        image.rows[y] = image.pixels.data() + image.rowBytes * y;
    }
    png_read_image(codec.png, image.rows.data());
    png_read_end(codec.png, nullptr);
    return true;
}

/// As `Read`.
bool Write(FILE* file, Codec& codec, Image& image) {
    codec.writing = true;
    codec.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    codec.info = codec.png != nullptr ? png_create_info_struct(codec.png) : nullptr;
    if (codec.info == nullptr) {
        return false;
    }
    if (setjmp(png_jmpbuf(codec.png)) != 0) { // NOLINT(cert-err52-cpp): as above
        return false;
    }
    png_init_io(codec.png, file);
    png_set_IHDR(codec.png, codec.info, image.width, image.height, image.bitDepth, image.colorType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!image.palette.empty()) {
        png_set_PLTE(codec.png, codec.info, image.palette.data(), static_cast<int>(image.palette.size()));
    }
    if (!image.clearIndices.empty() || image.hasClearColor) {
        png_set_tRNS(codec.png, codec.info, image.clearIndices.data(), static_cast<int>(image.clearIndices.size()),
                     image.hasClearColor ? &image.clearColor : nullptr);
    }
    png_set_filter(codec.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(codec.png, 9);
    png_write_info(codec.png, codec.info);
    png_write_image(codec.png, image.rows.data());
    png_write_end(codec.png, nullptr);
    return true;
}

/// Replaces the file only once the new one is whole.
bool Repack(const std::filesystem::path& path) {
    Image image;
    {
        FILE* file = std::fopen(path.c_str(), "rb");
        if (file == nullptr) {
            return false;
        }
        Codec codec;
        const bool read = Read(file, codec, image);
        std::fclose(file);
        if (!read) {
            return false;
        }
    }
    const std::filesystem::path part = path.string() + ".part";
    FILE* file = std::fopen(part.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    Codec codec;
    const bool written = Write(file, codec, image);
    if (std::fclose(file) != 0 || !written) {
        std::filesystem::remove(part);
        return false;
    }
    std::filesystem::rename(part, path);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: repack_picture FILE.png...\n", stderr);
        return 2;
    }
    for (int at = 1; at < argc; ++at) {
        if (!Repack(argv[at])) {
            std::fprintf(stderr, "repack_picture: cannot store %s again\n", argv[at]);
            return 1;
        }
    }
    return 0;
}
