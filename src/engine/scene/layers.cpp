/*
 * Turns layer names into indexes and bit masks. The names are read from project/layers into a
 * shared `LayerNames` state, and a name's position there is its index, so lookups and masks depend
 * on the order of that list. An unknown name throws, or fails through the field if it came from
 * one.
 */
#include "engine/scene/layers.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"

namespace quendrix::engine {
namespace {

struct LayerNames {
    LayerNames() {
        const Field list{&Assets::Data("project/layers")};
        Decode(list, names);
        // An index is used as a shift into 32 mask bits, so 31 is the last that fits.
        if (std::ssize(names) > Layers::kMaxCount) {
            list.Fail(fmt::format("there can be {} layers at most", Layers::kMaxCount));
        }
    }

    std::vector<std::string> names;
};

std::optional<int> Find(std::string_view name) {
    const std::vector<std::string>& names = State<LayerNames>().names;
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional(static_cast<int>(found - names.begin()));
}

std::string Unknown(std::string_view name) {
    return fmt::format("there is no layer '{}'", name);
}

} // namespace

int Layers::Index(std::string_view name) {
    if (const std::optional<int> index = Find(name)) {
        return *index;
    }
    throw std::invalid_argument(Unknown(name));
}

int Layers::Index(const Field& name) {
    if (const std::optional<int> index = Find(name.Text())) {
        return *index;
    }
    name.Fail(Unknown(name.Text()));
}

const std::string& Layers::Name(int index) {
    return State<LayerNames>().names.at(index);
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        mask.bits |= 1U << Layers::Index(name);
    }
    return mask;
}

void Decode(const Field& field, LayerMask& mask) {
    if (field.IsScalar() && field.Text() == "all") {
        mask = LayerMask::All();
        return;
    }
    // Starts from nothing, so earlier bits do not survive; layers 0 and 2 give 1 | 4 = 5.
    mask = {};
    for (const Field& name : field.Items()) {
        mask.bits |= 1U << Layers::Index(name);
    }
}

} // namespace quendrix::engine
