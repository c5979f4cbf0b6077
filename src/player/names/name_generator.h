#pragma once

#include <string>

namespace quendrix::player {

class NameGenerator {
public:
    /// Two words, often followed by two digits, shorter than `maxLength` in all. Throws std::invalid_argument for a
    /// bound below 13, which the longest first word would leave no room under.
    static std::string GenerateName(int maxLength);
};

} // namespace quendrix::player
