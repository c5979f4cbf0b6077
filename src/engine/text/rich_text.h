#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace quendrix::engine {

/// What the tags around a character ask for.
struct Markup {
    std::optional<Color> color;
    std::optional<float> size;
    /// An index into RichText::links.
    std::optional<std::size_t> link;
    bool bold = false;
    bool underline = false;
};

/// Decoded text in logical order, with one Markup for each character. Malformed UTF-8 becomes U+FFFD.
struct RichText {
    std::u32string characters;
    std::vector<Markup> markup;
    std::vector<std::string> links;

    /// Reads <b>, <u>, <color=#RRGGBB[AA]>, <size=N> and <link="id">. Each kind of tag nests apart from the others,
    /// so they may be closed in any order. Whatever is not such a tag is text.
    static RichText Parse(std::string_view utf8);
    /// Takes every character as text: for what a player or a server wrote.
    static RichText Plain(std::string_view utf8);
};

} // namespace quendrix::engine
