/*
 * Turns tagged UTF-8 into characters with one Markup each. Parse cuts the input at angle brackets
 * and offers what stands between a pair to TagReader, which keeps a stack for each kind of tag. A
 * tag it accepts changes what Current returns; anything else goes through Append with the markup
 * then in force.
 */
#include "engine/text/rich_text.h"

#include <charconv>
#include <cmath>

#include "engine/values/strings.h"

namespace quendrix::engine {
namespace {

void Append(RichText& text, std::string_view utf8, const Markup& markup) {
    for (const char32_t character : DecodeUtf8(utf8)) {
        // Dropping the carriage return leaves a lone line feed of a CR LF pair. Both pushes stay
        // together, as the two containers share their indices.
        if (character != '\r') {
            text.characters.push_back(character == '\t' ? U' ' : character);
            text.markup.push_back(markup);
        }
    }
}

std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<float> ParseSize(std::string_view value) {
    float size = 0;
    const char* end = value.data() + value.size();
    // The whole value must be read: "12px" stops at the p and is refused. An empty or overflowing
    // value leaves size at 0 and fails the last test, and "inf" fails isfinite.
    const bool isNumber = std::from_chars(value.data(), end, size).ptr == end;
    return isNumber && std::isfinite(size) && size > 0 ? std::optional(size) : std::nullopt;
}

/// The open tags of one kind; the innermost decides.
template <class T>
class OpenTags {
public:
    /// False when the tag's value could not be read.
    bool Open(const std::optional<T>& value) {
        // A refused value pushes nothing, so a later closing tag ends the tag outside it.
        if (value) {
            _values.push_back(*value);
        }
        return value.has_value();
    }

    /// A closing tag with nothing to close is still a tag, and is dropped.
    bool Close() {
        if (!_values.empty()) {
            _values.pop_back();
        }
        return true;
    }

    std::optional<T> Innermost() const { return _values.empty() ? std::nullopt : std::optional<T>(_values.back()); }

private:
    std::vector<T> _values;
};

class TagReader {
public:
    explicit TagReader(std::vector<std::string>& links) : _linkIds(links) {}

    /// Takes what stands between the angle brackets; false when that is no tag.
    bool Read(std::string_view tag) {
        const std::size_t equals = tag.find('=');
        return equals == std::string_view::npos ? ReadBare(tag)
                                                : ReadValued(tag.substr(0, equals), Unquoted(tag.substr(equals + 1)));
    }

    Markup Current() const {
        return {.color = _colors.Innermost(),
                .size = _sizes.Innermost(),
                .link = _links.Innermost(),
                .bold = _bold.Innermost().has_value(),
                .underline = _underline.Innermost().has_value()};
    }

private:
    bool ReadBare(std::string_view name) {
        // The name is compared first, so Open and Close run only for the tag that matches.
        return (name == "b" && _bold.Open(true)) || (name == "/b" && _bold.Close()) ||
               (name == "u" && _underline.Open(true)) || (name == "/u" && _underline.Close()) ||
               (name == "/color" && _colors.Close()) || (name == "/size" && _sizes.Close()) ||
               (name == "/link" && _links.Close());
    }

    bool ReadValued(std::string_view name, std::string_view value) {
        if (name == "link") {
            // Each link tag gets an entry of its own, even when an id repeats, and the markup
            // holds its index.
            _linkIds.emplace_back(value);
            return _links.Open(_linkIds.size() - 1);
        }
        return (name == "color" && _colors.Open(Color::FromHex(value))) ||
               (name == "size" && _sizes.Open(ParseSize(value)));
    }

    std::vector<std::string>& _linkIds;
    OpenTags<bool> _bold;
    OpenTags<bool> _underline;
    OpenTags<Color> _colors;
    OpenTags<float> _sizes;
    OpenTags<std::size_t> _links;
};

} // namespace

RichText RichText::Parse(std::string_view utf8) {
    RichText text;
    TagReader tags(text.links);
    while (!utf8.empty()) {
        // The search starts at 1 to pass over a leading bracket, so every round takes at least one
        // byte. In "a<b>c" the rounds take "a", the tag and "c"; in "<<b>" the first bracket
        // becomes text and the tag still counts.
        const std::size_t next = utf8.find_first_of("<>", 1);
        if (utf8.front() == '<' && next != std::string_view::npos && utf8[next] == '>' &&
            tags.Read(utf8.substr(1, next - 1))) {
            utf8.remove_prefix(next + 1);
        } else {
            const std::string_view run = utf8.substr(0, next);
            Append(text, run, tags.Current());
            utf8.remove_prefix(run.size());
        }
    }
    return text;
}

RichText RichText::Plain(std::string_view utf8) {
    RichText text;
    Append(text, utf8, {});
    return text;
}

} // namespace quendrix::engine
