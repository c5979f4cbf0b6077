#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace quendrix::engine {
class Fields;
}

namespace quendrix::leaderboards {

/// The flags of the regions: the pictures of one folder, each named by its country code and loaded when first shown.
class CountryFlagsContainer {
public:
    void Describe(engine::Fields& fields);

    /// The default flag for a code that has none, such as "NaN".
    engine::SpritePtr GetFlag(std::string_view code) const;
    std::string GetRandomCountryCode() const;
    /// The codes that have a flag, sorted.
    const std::vector<std::string>& Flags() const { return _codes; }

private:
    engine::SpritePtr _defaultFlag;
    std::string _folder;
    std::vector<std::string> _codes;
};

} // namespace quendrix::leaderboards
