/*
 * Picks a face for each character and opens the faces through fontconfig and FreeType. Font::Load
 * builds a font from its list of face names once; Choose walks that list and asks the FaceLibrary
 * for each face it needs. The library matches a name to an installed file, opens it and keeps the
 * Face. Faces sit in a map whose entries do not move, so the pointers in a Choice last as long as
 * the library.
 */
#include "engine/text/font.h"

#include <stdexcept>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <unicode/uchar.h>

#include "engine/assets/assets.h"

namespace quendrix::engine {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

struct LoadedFonts {
    std::map<std::string, Font> fonts;
};

// True for combining marks, such as U+0301, and for format characters, such as the zero-width
// joiner U+200D.
bool AttachesToPrevious(char32_t character) {
    return (U_GET_GC_MASK(static_cast<UChar32>(character)) & (U_GC_M_MASK | U_GC_CF_MASK)) != 0;
}

} // namespace

Face::Face(FT_LibraryRec_* library, const std::string& file, int index) {
    if (FT_New_Face(library, file.c_str(), index, &_handle) != 0) {
        throw std::runtime_error("Cannot read the font " + file);
    }
    // A width of 0 means the same as the height.
    FT_Set_Pixel_Sizes(_handle, 0, kPixelsPerEm);
}

Face::~Face() {
    FT_Done_Face(_handle);
}

bool Face::Has(char32_t character) const {
    // FreeType gives index 0 to a character that the face lacks.
    return FT_Get_Char_Index(_handle, character) != 0;
}

GlyphCoverage Face::Rasterize(unsigned glyph) const {
    // Embedded bitmaps are passed over, so the outline is always what is drawn. A glyph that
    // cannot be loaded yields no pixels, which GlyphAtlas::Add takes as a glyph without ink.
    if (FT_Load_Glyph(_handle, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    // The slot belongs to the face and is overwritten by the next load, so the pixels are copied
    // out.
    const FT_GlyphSlotRec& slot = *_handle->glyph;
    GlyphCoverage coverage{.size = {slot.bitmap.width, slot.bitmap.rows},
                           .bearing = {slot.bitmap_left, slot.bitmap_top}};
    for (std::ptrdiff_t y = 0; y < coverage.size.y; ++y) {
        // The pitch may exceed the width, so rows are copied one by one to leave no padding:
        // SignedDistances expects them packed.
        const std::uint8_t* row = slot.bitmap.buffer + y * slot.bitmap.pitch;
        coverage.pixels.insert(coverage.pixels.end(), row, row + coverage.size.x);
    }
    return coverage;
}

struct FaceLibrary::Libraries {
    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> installed{FcInitLoadConfigAndFonts(), FcConfigDestroy};
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> freeType{nullptr, FT_Done_FreeType};
};

FaceLibrary::FaceLibrary() : _libraries(std::make_unique<Libraries>()) {
    FT_Library freeType = nullptr;
    if (!_libraries->installed || FT_Init_FreeType(&freeType) != 0) {
        throw std::runtime_error("Cannot start the font libraries");
    }
    _libraries->freeType.reset(freeType);
}

// `_faces` is declared after `_libraries` and so destroyed first: each face must be closed before
// FT_Done_FreeType ends its library. It is defined here because Libraries is complete only in this
// file.
FaceLibrary::~FaceLibrary() = default;

const Face& FaceLibrary::Find(const std::string& name) {
    // The key is the name as asked for, not the file that it led to.
    if (const auto known = _faces.find(name); known != _faces.end()) {
        return known->second;
    }
    FcConfig* installed = _libraries->installed.get();
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
    if (!wanted) {
        throw std::runtime_error("Malformed font name: " + name);
    }
    // FcFontMatch expects a pattern that has been through both substitutions.
    FcConfigSubstitute(installed, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Pattern match(FcFontMatch(installed, wanted.get(), &result), FcPatternDestroy);
    // The string belongs to `match`, which must live until the face has been opened.
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        throw std::runtime_error("No font is installed that could stand for " + name);
    }
    // Stays 0 when the pattern names no index within a collection file.
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    // A Face can be neither copied nor moved, so it is built in place. If its constructor throws,
    // no entry is kept and a later call tries again.
    return _faces.try_emplace(name, _libraries->freeType.get(), reinterpret_cast<const char*>(file), index)
        .first->second;
}

void FontFace::Describe(Fields& fields) {
    fields.Required("face", name);
    fields.Optional("weight", weight);
}

const Font& Font::Load(const std::string& name) {
    auto& fonts = State<LoadedFonts>().fonts;
    if (!fonts.contains(name)) {
        const DataNode& catalogue = Assets::Data("text/fonts");
        const DataNode* faces = catalogue.Find(name);
        // An empty list is refused because FirstWith falls back on the first face.
        if (faces == nullptr || faces->children.empty()) {
            catalogue.Fail("there are no faces for the font '" + name + "'");
        }
        fonts.try_emplace(name, State<FaceLibrary>(), Field{faces}.As<std::vector<FontFace>>());
    }
    return fonts.at(name);
}

std::vector<Font::Choice> Font::Choose(std::u32string_view characters) const {
    std::vector<Choice> choices;
    choices.reserve(characters.size());
    for (const char32_t character : characters) {
        // In "e" followed by U+0301 the mark takes the face of the "e" if that face has it, and is
        // otherwise chosen like any other character. A run of marks follows on in the same way.
        const bool attaches = !choices.empty() && AttachesToPrevious(character) && choices.back().face->Has(character);
        choices.push_back(attaches ? choices.back() : FirstWith(character));
    }
    return choices;
}

Font::Choice Font::FirstWith(char32_t character) const {
    for (const FontFace& candidate : _faces) {
        // Faces are opened as the search reaches them, so a fallback stays unopened until a
        // character needs it.
        if (const Face& face = _library->Find(candidate.name); face.Has(character)) {
            return {&face, candidate.weight};
        }
    }
    return {&_library->Find(_faces.front().name), _faces.front().weight};
}

} // namespace quendrix::engine
