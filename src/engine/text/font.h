#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace quendrix::engine {

class Fields;

/// How much of each pixel a glyph covers, in rows from the top.
struct GlyphCoverage {
    glm::ivec2 size;
    /// From the pen to the picture's top left corner, y up.
    glm::ivec2 bearing;
    std::vector<std::uint8_t> pixels;
};

/// One font file. It is read unhinted at a single size, so that text scales without being shaped again.
class Face {
public:
    static constexpr int kPixelsPerEm = 128;

    Face(FT_LibraryRec_* library, const std::string& file, int index);
    ~Face();
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    bool Has(char32_t character) const;
    GlyphCoverage Rasterize(unsigned glyph) const;
    FT_FaceRec_* Handle() const { return _handle; }

private:
    FT_FaceRec_* _handle = nullptr;
};

/// The faces installed on this machine, each opened once, when first asked for.
class FaceLibrary {
public:
    FaceLibrary();
    ~FaceLibrary();

    /// `name` is a fontconfig pattern, such as "Dosis:style=ExtraBold". A face that is not installed gives way to
    /// the nearest that is.
    const Face& Find(const std::string& name);

private:
    struct Libraries;

    std::unique_ptr<Libraries> _libraries;
    std::map<std::string, Face> _faces;
};

/// A face as one font uses it.
struct FontFace {
    std::string name;
    /// How far the strokes are thickened on each side, in em, so that a thin fallback matches a heavy first face.
    float weight = 0;

    void Describe(Fields& fields);
};

/// Faces in order of preference: each character is drawn in the first that has it.
class Font {
public:
    struct Choice {
        const Face* face = nullptr;
        float weight = 0;
    };

    /// The application's font of this name in text/fonts.
    static const Font& Load(const std::string& name);

    /// `faces` must not be empty.
    Font(FaceLibrary& library, std::vector<FontFace> faces) : _library(&library), _faces(std::move(faces)) {}

    /// One choice for each character. Marks and joiners stay in the face of their letter.
    std::vector<Choice> Choose(std::u32string_view characters) const;

private:
    Choice FirstWith(char32_t character) const;

    FaceLibrary* _library;
    std::vector<FontFace> _faces;
};

} // namespace quendrix::engine
