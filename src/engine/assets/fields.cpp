/*
 * Turns nodes of a parsed YAML tree into C++ values, and reports a mismatch at the file and line
 * of the node concerned. Single values are read through `Text` and fixed-size vectors through a
 * counted `Items`, while `Fields` tracks which members of a map were claimed, so that leftovers
 * can be refused once reading is done. The integer and enumerator helpers do the work for the
 * header's templates, which pass in the range or the names and cast the result.
 */
#include "engine/assets/fields.h"

#include <cctype>
#include <charconv>

#include <fmt/format.h>

#include "engine/assets/assets.h"

namespace quendrix::engine {
namespace {

// A null field passes the kind check and has no children, so it yields an empty list. Children
// inherit `bearer` and `root`, which keeps the template context at hand in nested values. The
// results point into the tree, which must outlive them.
std::vector<Field> Children(const Field& field, DataNode::Kind kind, std::string_view problem) {
    if (field.node->kind != kind && !field.IsNull()) {
        field.Fail(problem);
    }
    std::vector<Field> children;
    children.reserve(field.node->children.size());
    for (const DataNode& child : field.node->children) {
        children.push_back({&child, field.bearer, field.root});
    }
    return children;
}

template <class Number>
Number ParseNumber(const Field& field, std::string_view expected) {
    const std::string& text = field.Text();
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing stops at the first character that does not fit, so the end has to be compared too:
    // `12px` would otherwise read as 12. Leading spaces, a plus sign and values beyond the type's
    // range are refused as well.
    if (error != std::errc() || end != text.data() + text.size()) {
        field.Fail(fmt::format("expected {}, not '{}'", expected, text));
    }
    return number;
}

template <glm::length_t N>
void DecodeVector(const Field& field, glm::vec<N, float>& value) {
    if (field.IsScalar()) {
        value = glm::vec<N, float>(field.As<float>());
        return;
    }
    const std::vector<Field> items = field.Items(N);
    for (glm::length_t axis = 0; axis < N; ++axis) {
        value[axis] = items[axis].As<float>();
    }
}

// Hyphens are dropped from the authored text only, so `name` must contain none to be matched. The
// comparison takes `unsigned char` because `std::tolower` is undefined for negative values.
bool IsSpellingOf(std::string_view text, std::string_view name) {
    std::string letters(text);
    std::erase(letters, '-');
    return std::ranges::equal(letters, name,
                              [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

} // namespace

const std::string& Field::Text() const {
    if (!IsScalar()) {
        Fail(IsNull() ? "expected a value (one that starts with # needs quotes)" : "expected a single value");
    }
    return node->scalar;
}

std::vector<Field> Field::Items() const {
    return Children(*this, DataNode::Kind::List, "expected a list");
}

std::vector<Field> Field::Items(std::size_t count) const {
    // Unlike the overload without a count, this one refuses null.
    if (!IsList() || node->children.size() != count) {
        Fail(fmt::format("expected a list of {}", count));
    }
    return Items();
}

std::vector<Field> Field::Members() const {
    return Children(*this, DataNode::Kind::Map, "expected a map");
}

// `_claimed` is sized from the member `_members`, which is declared before it and so already
// filled; the parameter has been moved from by then. All flags start out false.
Fields::Fields(const DataNode& where, std::vector<Field> members)
    : _where(&where), _members(std::move(members)), _claimed(_members.size()) {}

std::optional<Field> Fields::Take(std::string_view name) {
    const auto member = std::ranges::find(_members, name, &Field::Key);
    if (member == _members.end()) {
        return std::nullopt;
    }
    // `_claimed` runs parallel to `_members`. Taking the same name again finds the same field
    // again.
    _claimed[member - _members.begin()] = true;
    return *member;
}

// Has to run after the reader has claimed its fields, as the header's `Decode` does after
// `Describe`. It turns a misspelt optional field into an error, where the default would otherwise
// be kept unnoticed.
void Fields::RefuseUnknown() const {
    for (std::size_t index = 0; index < _members.size(); ++index) {
        if (!_claimed[index]) {
            _members[index].Fail(fmt::format("unknown field '{}'", _members[index].Key()));
        }
    }
}

void Fields::FailMissing(std::string_view name) const {
    Fail(fmt::format("the field '{}' is missing", name));
}

void Decode(const Field& field, bool& value) {
    // The match is exact, so `True` and `yes` are refused.
    if (field.Text() != "true" && field.Text() != "false") {
        field.Fail(fmt::format("expected true or false, not '{}'", field.Text()));
    }
    value = field.Text() == "true";
}

void Decode(const Field& field, double& value) {
    value = ParseNumber<double>(field, "a number");
}

void Decode(const Field& field, float& value) {
    value = ParseNumber<float>(field, "a number");
}

void Decode(const Field& field, std::string& value) {
    value = field.Text();
}

void Decode(const Field& field, Vec2& value) {
    DecodeVector(field, value);
}

void Decode(const Field& field, Vec3& value) {
    DecodeVector(field, value);
}

void Decode(const Field& field, Vec4& value) {
    DecodeVector(field, value);
}

void Decode(const Field& field, Quat& value) {
    // Read as an array rather than a `Vec3`, so a single number is refused instead of being spread
    // over all three angles.
    const auto [x, y, z] = field.As<std::array<float, 3>>();
    value = Euler({x, y, z});
}

void Decode(const Field& field, Color& value) {
    if (field.IsList()) {
        // Three channels get an alpha of 1. Any other count is read as a `Vec4`, which refuses
        // whatever is not four long.
        const Vec4 channels = field.node->children.size() == 3 ? Vec4(field.As<Vec3>(), 1) : field.As<Vec4>();
        value = {channels.r, channels.g, channels.b, channels.a};
    } else if (const std::optional<Color> color = Color::FromHex(field.Text())) {
        value = *color;
    } else if (const DataNode* named = Assets::Data("project/colors").Find(field.Text())) {
        // The palette entry is decoded as a colour in turn, so it may take any of the accepted
        // forms.
        Decode(Field{named}, value);
    } else {
        field.Fail(fmt::format("'{}' is not a colour", field.Text()));
    }
}

std::int64_t detail::DecodeInteger(const Field& field, std::int64_t min, std::uint64_t max) {
    const auto value = ParseNumber<std::int64_t>(field, "a whole number");
    // `std::cmp_greater` compares true values across signedness. With a plain `>`, -5 for a signed
    // 8-bit type would convert to a huge unsigned number and be refused as above 127.
    if (value < min || std::cmp_greater(value, max)) {
        field.Fail(fmt::format("{} is outside {} to {}", value, min, max));
    }
    return value;
}

int detail::DecodeEnumerator(const Field& field, std::span<const std::string_view> names) {
    std::vector<std::string_view> known;
    for (std::size_t value = 0; value < names.size(); ++value) {
        // The index in `names` is the enumerator's value, so an unnamed value must be skipped here
        // without shifting those after it.
        if (names[value].empty()) {
            continue;
        }
        if (IsSpellingOf(field.Text(), names[value])) {
            return static_cast<int>(value);
        }
        known.push_back(names[value]);
    }
    field.Fail(fmt::format("'{}' is not one of {}", field.Text(), fmt::join(known, ", ")));
}

} // namespace quendrix::engine
